// Command lines of the server board: the user's move or drop in the server's coordinate notation
// behind the "multi " prefix ("multi e2e4", "multi e7e8=N", "multi P@e4", "multi n@f6"), and the
// four steps through an examined game. Squares are in normal orientation (0 = a8, 63 = h1). A
// square or piece the server does not know gives the empty line, which is never sent.
#pragma once

#include "rules/move.h"

#include <cstdint>
#include <string>

namespace corvane::protocol {

// `promotion` is the White code of the piece a pawn becomes, knight to king (giveaway), written
// "=N" to "=K"; 0 writes none.
std::string moveCommand(int32_t from, int32_t to, int32_t promotion);

// A piece from the holdings: White pawn to queen (codes 1 to 5) or Black's (7 to 11).
std::string dropCommand(int32_t pieceCode, int32_t to);

// The line of a move made on the server board: a board move by its squares and promotion piece
// (none leaves the piece to the server), or a drop of the man from White's or Black's hand.
std::string moveCommand(const rules::Move& move, bool blackHand);

enum class ExamineStep { BackwardAll, BackwardOne, ForwardOne, ForwardAll };

std::string examineCommand(ExamineStep step);

} // namespace corvane::protocol
