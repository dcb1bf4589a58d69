/*
 * Splits a framed datagram into its number and fields. The outer marks are checked first, then one
 * scan walks the content and decides from each field's first characters how it ends. The fields
 * are views, so the frame's text must outlive them. The same scan tells which closing text an
 * unfinished field still waits for, so both answers follow the same rules.
 */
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
            // Tested before the digit is added, so n can reach 9999999; further digits are
            // skipped.
            if (n < 1000000)
                n = n * 10 + (c - '0');
        }
        return n;
    }

    // How a field scan ended: whole, or inside a field that `closer` would have ended.
    struct Scan {
        TokenStatus status = TokenStatus::Ok;
        // Stays empty when no field was left open.
        std::string_view closer;
    };

    // Adds the text up to the closer and moves pos past it. Without a closer, pos and fields stay
    // unchanged and the caller reports the open field.
    bool closeAt(std::string_view content, std::size_t& pos, char closer,
        std::vector<std::string_view>& fields)
    {
        const std::size_t end = content.find(closer, pos);
        if (end == std::string_view::npos)
            return false;
        fields.push_back(content.substr(pos, end - pos));
        pos = end + 1;
        return true;
    }

    Scan scanFields(std::string_view content, std::vector<std::string_view>& fields)
    {
        // A number alone has no fields and is still Ok.
        std::size_t pos = content.find(' ');
        if (pos == std::string_view::npos)
            return {};
        ++pos;
        // The first field starts right after the first space, so two spaces give an empty field.
        bool first = true;
        // The first round runs even at the end of the content, so "12 " gives one empty field.
        while (pos < content.size() || first) {
            if (!first) {
                // Later runs of spaces count as one, so "12 a  b" gives just "a" and "b".
                while (pos < content.size() && content[pos] == ' ')
                    ++pos;
                if (pos >= content.size())
                    break;
            }
            first = false;
            const char c = pos < content.size() ? content[pos] : ' ';
            const char next = pos + 1 < content.size() ? content[pos + 1] : '\0';
            // In this form only the marker ends the field, so a plain "}" inside it is ordinary
            // text.
            if (c == kFrameMarker && next == '{') {
                pos += 2;
                if (!closeAt(content, pos, kFrameMarker, fields))
                    return { TokenStatus::Malformed, "\x19}" };
                ++pos; // the byte after the closing marker, normally "}"
            } else if (c == kFrameMarker && next == '(') {
                pos += 2;
                // Left unclosed, this form gives Dropped, where the other three bracketed forms
                // give Malformed.
                if (!closeAt(content, pos, kFrameMarker, fields))
                    return { TokenStatus::Dropped, "\x19)" };
                ++pos;
            } else if (c == '{') {
                ++pos;
                if (!closeAt(content, pos, '}', fields))
                    return { TokenStatus::Malformed, "}" };
            } else if (c == '(') {
                ++pos;
                if (!closeAt(content, pos, ')', fields))
                    return { TokenStatus::Malformed, ")" };
            } else {
                // Brackets count only at a field's start, so "a{b" is one plain word. pos stays on
                // the space, which the next round skips.
                std::size_t end = content.find(' ', pos);
                if (end == std::string_view::npos)
                    end = content.size();
                fields.push_back(content.substr(pos, end - pos));
                pos = end;
            }
        }
        return {};
    }

} // namespace

TokenStatus tokenizeDatagram(std::string_view frame, Datagram& out)
{
    out.fields.clear();
    out.number = 0;
    // The shortest datagram is five bytes: marker, "(", one digit, marker, ")". The size is tested
    // first so that the indexing stays in range.
    if (frame.size() < 5 || frame[0] != kFrameMarker || frame[1] != '('
        || frame[frame.size() - 2] != kFrameMarker || frame.back() != ')' || !isDigit(frame[2]))
        return TokenStatus::NotADatagram;

    const std::string_view content = frame.substr(2, frame.size() - 4);
    out.number = readNumber(content);
    const Scan scan = scanFields(content, out.fields);
    // A partly read field list is not handed on, but the number is kept.
    if (scan.status != TokenStatus::Ok)
        out.fields.clear();
    return scan.status;
}

std::string_view closerOfOpenField(std::string_view content)
{
    std::vector<std::string_view> fields;
    return scanFields(content, fields).closer;
}

} // namespace corvane::protocol
