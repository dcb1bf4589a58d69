// Text without the blanks around it, and the words of a text between runs of blanks. Blanks are
// the ASCII white-space characters (space, tab, line feed, carriage return, form feed, vertical
// tab); both functions hand back views into the text they are given.
#pragma once

#include <string_view>
#include <vector>

namespace corvane::text {

bool isBlank(char c);

std::string_view trimmed(std::string_view text);

// The words between blanks: a run of blanks separates like one, and no word is empty.
std::vector<std::string_view> blankSeparatedWords(std::string_view text);

} // namespace corvane::text
