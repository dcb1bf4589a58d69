// Text without the blanks around it, and the words of a text between runs of blanks. Blanks are
// the ASCII white-space characters (space, tab, line feed, carriage return, form feed, vertical
// tab); both functions hand back views into the text they are given. Also the words joined again
// by single spaces, as texts built from padded words are spoken.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::text {

// Inline: text readers ask it of every character.
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text);

// The words between blanks: a run of blanks separates like one, and no word is empty.
std::vector<std::string_view> blankSeparatedWords(std::string_view text);

// The words joined by one space each: no run of blanks, none at either end.
std::string singleSpaced(std::string_view text);

} // namespace corvane::text
