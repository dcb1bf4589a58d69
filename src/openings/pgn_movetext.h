// The move tokens of a PGN movetext, in the order of the main line: move numbers ("12.",
// "12...", "12.Nf3"), comments in braces or after ";", escape lines starting with "%", numeric
// annotation glyphs ("$1"), variations in parentheses (nested too) and lone "!?" marks are left
// out, and so are "e.p." and "ep" standing alone after an en-passant capture; the first game
// termination marker ("1-0", "0-1", "1/2-1/2", "*") ends the list. Move numbers are only read
// past, whatever they count and however they are written ("12." "12" "12 ." "12..."), as other
// readers do: a study whose numbers do not count from its FEN still has its moves, and a wrong
// move stops its replay anyway. "00" and "000" are castles written with zeros, not numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::openings {

// Tokens keep the text as written ("Nf3+", "e4!").
std::vector<std::string> pgnMoveTokens(std::string_view movetext);

// "1-0", "0-1", "1/2-1/2" or "*".
bool isGameTermination(std::string_view word);

} // namespace corvane::openings
