#include "protocol/tokenizer.h"

#include "protocol/framing.h"

namespace corvane::protocol {

namespace {

    bool isDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    // The number after "\x19(": digits up to the first non-digit, held below a million so a
    // long run of digits cannot overflow.
    int readNumber(std::string_view content)
    {
        int n = 0;
        for (char c : content) {
            if (!isDigit(c))
                break;
            if (n < 1000000)
                n = n * 10 + (c - '0');
        }
        return n;
    }

    TokenStatus closeAt(std::string_view content, std::size_t& pos, char closer,
        std::vector<std::string_view>& fields, TokenStatus missing)
    {
        const std::size_t end = content.find(closer, pos);
        if (end == std::string_view::npos)
            return missing;
        fields.push_back(content.substr(pos, end - pos));
        pos = end + 1;
        return TokenStatus::Ok;
    }

} // namespace

TokenStatus tokenizeDatagram(std::string_view frame, Datagram& out)
{
    out.fields.clear();
    out.number = 0;
    if (frame.size() < 5 || frame[0] != kFrameMarker || frame[1] != '('
        || frame[frame.size() - 2] != kFrameMarker || frame.back() != ')' || !isDigit(frame[2]))
        return TokenStatus::NotADatagram;

    const std::string_view content = frame.substr(2, frame.size() - 4);
    out.number = readNumber(content);

    std::size_t pos = content.find(' ');
    if (pos == std::string_view::npos)
        return TokenStatus::Ok;
    ++pos;
    // The first field starts right after the first space, so two spaces give an empty field.
    bool first = true;
    while (pos < content.size() || first) {
        if (!first) {
            while (pos < content.size() && content[pos] == ' ')
                ++pos;
            if (pos >= content.size())
                break;
        }
        first = false;
        const char c = pos < content.size() ? content[pos] : ' ';
        const char next = pos + 1 < content.size() ? content[pos + 1] : '\0';
        TokenStatus status = TokenStatus::Ok;
        if (c == kFrameMarker && next == '{') {
            pos += 2;
            status = closeAt(content, pos, kFrameMarker, out.fields, TokenStatus::Malformed);
            ++pos; // the byte after the closing marker, normally "}"
        } else if (c == kFrameMarker && next == '(') {
            pos += 2;
            status = closeAt(content, pos, kFrameMarker, out.fields, TokenStatus::Dropped);
            ++pos;
        } else if (c == '{') {
            ++pos;
            status = closeAt(content, pos, '}', out.fields, TokenStatus::Malformed);
        } else if (c == '(') {
            ++pos;
            status = closeAt(content, pos, ')', out.fields, TokenStatus::Malformed);
        } else {
            std::size_t end = content.find(' ', pos);
            if (end == std::string_view::npos)
                end = content.size();
            out.fields.push_back(content.substr(pos, end - pos));
            pos = end;
        }
        if (status != TokenStatus::Ok) {
            out.fields.clear();
            return status;
        }
    }
    return TokenStatus::Ok;
}

} // namespace corvane::protocol
