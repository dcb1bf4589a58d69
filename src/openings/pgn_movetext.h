// The move tokens of a PGN movetext, in the order of the main line: move numbers ("12.",
// "12...", "12.Nf3"), comments in braces or after ";", escape lines starting with "%", numeric
// annotation glyphs ("$1"), variations in parentheses (nested too) and lone "!?" marks are left
// out; the first game termination marker ("1-0", "0-1", "1/2-1/2", "*") ends the list. A move
// number must be the number of the move it stands before, counted from the start position's;
// the first one that is not ends the list, so a game numbered from the wrong move gives nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::openings {

// Tokens keep the text as written ("Nf3+", "e4!"); `firstMoveNumber` and `blackFirst` describe
// the start position (1 and White for the standard one).
std::vector<std::string> pgnMoveTokens(
    std::string_view movetext, int firstMoveNumber = 1, bool blackFirst = false);

// "1-0", "0-1", "1/2-1/2" or "*".
bool isGameTermination(std::string_view word);

} // namespace corvane::openings
