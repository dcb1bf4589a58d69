#include "rules/pgn_export.h"

#include "rules/position_fen.h"

namespace corvane::rules {

namespace {

    // At the start of a line "[" opens a tag pair and "%" an escape line.
    bool mayNotStartALine(std::string_view word)
    {
        return word.front() == '[' || word.front() == '%';
    }

    // "12." or "12...": it reads with the move after it.
    bool isMoveNumber(std::string_view word)
    {
        const std::size_t digits = word.find_first_not_of("0123456789");
        return digits > 0 && digits != std::string_view::npos
            && word.find_first_not_of('.', digits) == std::string_view::npos;
    }

    // Where the line's ";" comment starts: its first ";" outside a brace comment, or npos.
    std::size_t lineCommentStart(std::string_view line)
    {
        bool inBraces = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (inBraces)
                inBraces = line[i] != '}';
            else if (line[i] == '{')
                inBraces = true;
            else if (line[i] == ';')
                return i;
        }
        return std::string_view::npos;
    }

    // Puts a blank, or a line end, before the next word of a line that holds `used` characters.
    void breakBefore(std::string& text, std::string_view word, std::size_t used,
        std::string_view lineEnd, std::size_t& lineStart, std::size_t& lastBlank, bool lastWordHeld)
    {
        const bool fits = used + 1 + word.size() <= kPgnLineColumns;
        if (fits || (mayNotStartALine(word) && lastBlank == std::string::npos)) {
            // Rather a long line than a word read as a tag or an escape.
            lastBlank = text.size();
            text += ' ';
        } else if ((mayNotStartALine(word) || lastWordHeld) && lastBlank != std::string::npos) {
            // The word before goes down with this one.
            text.replace(lastBlank, 1, lineEnd);
            lineStart = lastBlank + lineEnd.size();
            lastBlank = text.size();
            text += ' ';
        } else {
            text += lineEnd;
            lineStart = text.size();
            lastBlank = std::string::npos;
        }
    }

} // namespace

std::string pgnTagLine(std::string_view name, std::string_view value)
{
    std::string line = "[" + std::string(name) + " \"";
    for (const char c : value) {
        if (c == '\\' || c == '"')
            line.push_back('\\');
        line.push_back(c);
    }
    return line + "\"]\n";
}

std::string pgnSetUpTags(const Position& start)
{
    if (start.variant != Variant::Chess960 && start == standardStart(start.variant))
        return {};
    return pgnTagLine("SetUp", "1") + pgnTagLine("FEN", fenText(start));
}

std::string pgnLines(std::string_view line, std::string_view lineEnd)
{
    if (line.size() <= kPgnLineColumns || line.front() == '[' || line.front() == '%')
        return std::string(line) + std::string(lineEnd);
    const std::size_t comment = lineCommentStart(line);
    std::string text;
    std::size_t lineStart = 0;
    // The blank before the line's last word, where the line may still be broken, and whether
    // that word must go down with the next.
    std::size_t lastBlank = std::string::npos;
    bool lastWordHeld = false;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t wordStart = line.find_first_not_of(' ', at);
        if (wordStart == std::string_view::npos)
            break;
        std::size_t wordEnd = line.find(' ', wordStart);
        // A ";" comment runs to the end of the line: broken, its tail would read as moves.
        if (wordEnd == std::string_view::npos
            || (comment != std::string_view::npos && wordEnd > comment))
            wordEnd = line.size();
        const std::string_view word = line.substr(wordStart, wordEnd - wordStart);
        at = wordEnd;
        const std::size_t used = text.size() - lineStart;
        if (used > 0)
            breakBefore(text, word, used, lineEnd, lineStart, lastBlank, lastWordHeld);
        text += word;
        lastWordHeld = isMoveNumber(word);
    }
    return text + std::string(lineEnd);
}

} // namespace corvane::rules
