#include "text/visible_text.h"

#include "text/utf8.h"

namespace corvane::text {

namespace {

    constexpr std::string_view replacement = "\xEF\xBF\xBD";

    // The stand-in for the character at the start of `rest`, and the bytes it covers; an empty
    // stand-in when the character is shown as it is.
    struct StandIn {
        std::string text;
        std::size_t length = 1;
    };

    StandIn standInFor(std::string_view rest, bool oneLine)
    {
        const auto c = static_cast<unsigned char>(rest[0]);
        if (!oneLine && (c == '\t' || c == '\n'))
            return {};
        if (c < 0x20 || c == 0x7F) {
            // The control pictures block holds one picture per C0 control, and one for DEL.
            const unsigned picture = c == 0x7F ? 0x2421 : 0x2400 + c;
            return { { static_cast<char>(0xE0 | (picture >> 12)),
                         static_cast<char>(0x80 | ((picture >> 6) & 0x3F)),
                         static_cast<char>(0x80 | (picture & 0x3F)) },
                1 };
        }
        if (c == 0xC2 && rest.size() >= 2) {
            const auto next = static_cast<unsigned char>(rest[1]);
            if (next >= 0x80 && next <= 0x9F)
                return { std::string(replacement), 2 };
        }
        if (c == 0xE2 && rest.size() >= 3) {
            const auto second = static_cast<unsigned char>(rest[1]);
            const auto third = static_cast<unsigned char>(rest[2]);
            const bool separatorOrEmbedding = second == 0x80
                && (third == 0xA8 || third == 0xA9 || (third >= 0xAA && third <= 0xAE));
            const bool isolate = second == 0x81 && third >= 0xA6 && third <= 0xA9;
            if (separatorOrEmbedding || isolate)
                return { std::string(replacement), 3 };
        }
        if (c == 0xEF && rest.size() >= 3) {
            const auto second = static_cast<unsigned char>(rest[1]);
            const auto third = static_cast<unsigned char>(rest[2]);
            // U+FDD0 to U+FDEF, U+FFFE and U+FFFF.
            if ((second == 0xB7 && third >= 0x90 && third <= 0xAF)
                || (second == 0xBF && third >= 0xBE))
                return { std::string(replacement), 3 };
        }
        if (c >= 0xF0 && rest.size() >= 4) {
            // The last two code points of every other plane: U+1FFFE, U+1FFFF and so on.
            const auto second = static_cast<unsigned char>(rest[1]);
            const auto third = static_cast<unsigned char>(rest[2]);
            const auto fourth = static_cast<unsigned char>(rest[3]);
            if ((second & 0x0F) == 0x0F && third == 0xBF && fourth >= 0xBE)
                return { std::string(replacement), 4 };
        }
        return {};
    }

    std::string withStandIns(std::string_view utf8, bool oneLine)
    {
        std::string shown;
        std::size_t copied = 0;
        for (std::size_t i = 0; i < utf8.size();) {
            const auto c = static_cast<unsigned char>(utf8[i]);
            // Printable ASCII and the lead bytes of characters never replaced go past quickly.
            if ((c >= 0x20 && c < 0x7F)
                || (c >= 0x80 && c < 0xF0 && c != 0xC2 && c != 0xE2 && c != 0xEF)) {
                ++i;
                continue;
            }
            const StandIn standIn = standInFor(utf8.substr(i), oneLine);
            if (standIn.text.empty()) {
                ++i;
                continue;
            }
            shown.append(utf8.substr(copied, i - copied));
            shown += standIn.text;
            i += standIn.length;
            copied = i;
        }
        if (copied == 0)
            return std::string(utf8);
        shown.append(utf8.substr(copied));
        return shown;
    }

} // namespace

std::string visibleText(std::string_view utf8)
{
    return withStandIns(utf8, false);
}

std::string oneLineText(std::string_view utf8)
{
    return withStandIns(utf8, true);
}

std::string shortLineText(std::string_view utf8, std::size_t characters)
{
    const std::string_view kept = firstCharacters(utf8, characters);
    if (kept.size() == utf8.size())
        return oneLineText(utf8);
    return oneLineText(kept) + "\u2026";
}

} // namespace corvane::text
