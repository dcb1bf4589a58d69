#include "protocol/send_line.h"

#include "text/utf8.h"

#include <algorithm>

namespace corvane::protocol {

namespace {

    bool isControl(unsigned char c)
    {
        return c < 0x20 || c == 0x7f;
    }

} // namespace

std::string prepareLine(std::string_view text)
{
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd != std::string_view::npos)
        text = text.substr(0, lineEnd);
    std::string line;
    line.reserve(std::min(text.size(), kMaxLineBytes) + 1);
    for (char c : text) {
        // A typed tab separates words as a blank does; other controls would change the line.
        if (c == '\t')
            line.push_back(' ');
        else if (!isControl(static_cast<unsigned char>(c)))
            line.push_back(c);
    }
    line.resize(text::firstBytes(line, kMaxLineBytes).size());
    line.push_back('\n');
    return line;
}

} // namespace corvane::protocol
