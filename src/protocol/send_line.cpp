#include "protocol/send_line.h"

#include "platform/system_log.h"

#include <algorithm>

namespace corvane::protocol {

namespace {

    bool isControl(unsigned char c)
    {
        return c < 0x20 || c == 0x7f;
    }

    bool isContinuationByte(unsigned char c)
    {
        return (c & 0xC0) == 0x80;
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
        if (!isControl(static_cast<unsigned char>(c)))
            line.push_back(c);
    }
    if (line.size() > kMaxLineBytes) {
        std::size_t cut = kMaxLineBytes;
        // Back up to the first byte of the character that the limit falls inside.
        while (cut > 0 && isContinuationByte(static_cast<unsigned char>(line[cut])))
            --cut;
        line.resize(cut);
    }
    line.push_back('\n');
    return line;
}

bool sendLine(platform::ServerSocket* socket, std::string_view text, SendMode mode)
{
    if (socket == nullptr || !socket->isValid()) {
        platform::systemLog("send: no connection");
        return false;
    }
    const std::string line = prepareLine(text);
    if (socket->write(line))
        return true;
    if (mode == SendMode::Secret)
        platform::systemLog("send failed (secret line)");
    else
        platform::systemLog("send failed: " + line.substr(0, line.size() - 1));
    return false;
}

} // namespace corvane::protocol
