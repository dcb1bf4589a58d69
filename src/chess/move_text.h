// Coordinate move text, shared by the game models, the engines and the PGN code: the from and
// the to square (e2e4), "=Q", "=R", "=B", "=N" added for promotions ("=K" in giveaway), a piece
// letter, an at sign and the square for drops ("N@f3"), and "o-o" / "o-o-o" for Chess960 castling.
#pragma once

#include <string>
#include <string_view>

namespace corvane::chess {

// The part of a coordinate move that a move list keeps: its first four characters, with a
// promotion suffix ("=N") when one follows. Empty for texts shorter than four characters.
std::string keptMoveText(std::string_view move);

} // namespace corvane::chess
