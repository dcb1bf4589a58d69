#include "openings/pgn_movetext.h"

#include "text/trimmed_text.h"

#include <cstddef>

namespace corvane::openings {

namespace {

    using text::isBlank;
    bool isDigit(char c)
    {
        return c >= '0' && c <= '9';
    }
    bool endsWord(char c)
    {
        return isBlank(c) || c == '{' || c == '}' || c == '(' || c == ')' || c == ';' || c == '$';
    }

    std::size_t endOfLine(std::string_view text, std::size_t from)
    {
        const std::size_t end = text.find('\n', from);
        return end == std::string_view::npos ? text.size() : end;
    }

    bool onlyMarks(std::string_view word)
    {
        return word.find_first_not_of("!?") == std::string_view::npos;
    }

} // namespace

bool isGameTermination(std::string_view word)
{
    return word == "1-0" || word == "0-1" || word == "1/2-1/2" || word == "*";
}

std::vector<std::string> pgnMoveTokens(std::string_view text)
{
    std::vector<std::string> tokens;
    // Movetext spends some five to ten characters a ply ("Nf3 " and a share of "12. "): room
    // for one every eight spares most of the regrowth; what comments leave unused is given back.
    tokens.reserve(text.size() / 8);
    int variationDepth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const bool lineStart = i == 0 || text[i - 1] == '\n' || text[i - 1] == '\r';
        if (c == '{') {
            const std::size_t close = text.find('}', i);
            i = close == std::string_view::npos ? text.size() : close + 1;
            continue;
        }
        if (c == ';' || (c == '%' && lineStart)) {
            i = endOfLine(text, i);
            continue;
        }
        if (c == '(' || c == ')') {
            variationDepth += c == '(' ? 1 : (variationDepth > 0 ? -1 : 0);
            ++i;
            continue;
        }
        if (isBlank(c) || c == '}' || variationDepth > 0) {
            ++i;
            continue;
        }
        if (c == '$') {
            for (++i; i < text.size() && isDigit(text[i]);)
                ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !endsWord(text[end]))
            ++end;
        std::string_view word = text.substr(i, end - i);
        i = end;
        if (isGameTermination(word))
            break;
        std::size_t digits = 0;
        while (digits < word.size() && isDigit(word[digits]))
            ++digits;
        // A move number: digits alone ("1 e4") or before dots ("12.Nf3", "12..."); "00" and
        // "000" are castles written with zeros, as no move number starts with 0.
        if ((digits == word.size() && word != "00" && word != "000")
            || (digits > 0 && word[digits] == '.'))
            word.remove_prefix(digits);
        while (!word.empty() && word.front() == '.')
            word.remove_prefix(1);
        // "e.p." or "ep" after an en-passant capture only says what it was.
        if (word.empty() || onlyMarks(word) || word == "e.p." || word == "ep")
            continue;
        tokens.emplace_back(word);
    }
    if (tokens.capacity() > 2 * tokens.size() + 16)
        tokens.shrink_to_fit();
    return tokens;
}

} // namespace corvane::openings
