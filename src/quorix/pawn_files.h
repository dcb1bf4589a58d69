// The pawns of a position by file, as the atomic, giveaway and losers evaluations read them: how
// many of each side's stand on each file, and the row (1 to 8 from the engine's back rank) of
// each side's rearmost pawn. Files are 1 to 8; files 0 and 9 stay empty so that a file's
// neighbours can be read without a bounds test.
#pragma once

#include "quorix/position.h"

namespace corvane::quorix {

struct PawnFiles {
    int ownCount[10] = {};
    int oppCount[10] = {};
    int ownRear[10]; // lowest row of an engine pawn, 9 when none
    int oppRear[10]; // highest row of an opponent pawn, -1 when none
};

PawnFiles pawnFiles(const Position& pos);

} // namespace corvane::quorix
