// The men no game can bring together. A side starts with sixteen: eight pawns, and a queen, two
// rooks, two bishops, two knights and a king; a man beyond those counts was a pawn once, so a
// side has at most sixteen men, at most eight pawns, and no more men beyond the start's counts
// than pawns it has lost (a giveaway pawn may become a king, so there a second king is such a
// man too). In crazyhouse a taken man changes sides and may wait in a hand, so the two sides
// and their hands count together, against the thirty-two men of the start.
#pragma once

#include "rules/position.h"

#include <string>

namespace corvane::rules {

// Why the men on the board (and in the hands) cannot all be there, or empty.
std::string menCountProblem(const Position& position);

} // namespace corvane::rules
