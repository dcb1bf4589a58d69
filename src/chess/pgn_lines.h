// PGN's export format keeps every line under 80 columns, so that programs with fixed line buffers
// and mail read it whole: a long line of movetext is broken at its blanks. A tag pair stays on
// its one line, as PGN readers expect; a word longer than a line gets a line of its own, a move
// number stays with its move, and no line starts with a word that would read as a tag ("[") or
// an escaped line ("%").
#pragma once

#include <string>
#include <string_view>

namespace corvane::chess {

inline constexpr std::size_t kPgnLineColumns = 79;

// The line broken at blanks into lines of at most kPgnLineColumns characters, each followed by
// `lineEnd`; runs of blanks where a line breaks are dropped. A tag pair line (one that starts
// with "[") comes back whole. An empty line gives one empty line.
std::string pgnLines(std::string_view line, std::string_view lineEnd = "\n");

} // namespace corvane::chess
