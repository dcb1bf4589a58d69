// How the program writes PGN for other programs to read, in one place for every PGN it writes:
// tag pairs with their values escaped, the SetUp and FEN tags of a game that does not start where
// its variant starts, and lines under 80 columns. A ";" comment and a "%" escape line run to the
// end of their line, so a line is never broken inside them; a brace comment may be broken at its
// blanks. A tag pair stays on its one line, as readers expect.
#pragma once

#include "rules/position.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::rules {

inline constexpr std::size_t kPgnLineColumns = 79;

// "[Name \"value\"]" and a line feed; a backslash or a double quote in the value gets a backslash
// before it.
std::string pgnTagLine(std::string_view name, std::string_view value);

// The SetUp and FEN tag lines of a game that starts from `start`; none when `start` is its
// variant's standard start in every field (placement, side to move, castling rights, en-passant
// square, hands, checks given, half-move clock and move number). A Chess960 game always has them:
// its FEN tells the arrangement and the castling rooks.
std::string pgnSetUpTags(const Position& start);

// The line broken at blanks into lines of at most kPgnLineColumns characters, each followed by
// `lineEnd`; runs of blanks where a line breaks are dropped. A word longer than a line gets a line
// of its own, a move number stays with its move, and no line starts with a word that would read
// as a tag ("[") or an escape line ("%"). A line that is a tag pair or an escape line comes back
// whole, and so does a ";" comment with the word it starts in. An empty line gives one empty line.
std::string pgnLines(std::string_view line, std::string_view lineEnd = "\n");

} // namespace corvane::rules
