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

// Inline so that an evaluation that reads none of it (giveaway) loses the count altogether.
inline PawnFiles pawnFiles(const Position& pos)
{
    PawnFiles p;
    for (int f = 0; f <= 9; ++f) {
        p.ownRear[f] = 9;
        p.oppRear[f] = -1;
    }
    for (int s = 1; s <= 64; ++s) {
        const int f = column(s) + 1, r = row(s) + 1;
        if (pos.board[s] == 1) {
            ++p.ownCount[f];
            if (r < p.ownRear[f])
                p.ownRear[f] = r;
        } else if (pos.board[s] == 7) {
            ++p.oppCount[f];
            if (r > p.oppRear[f])
                p.oppRear[f] = r;
        }
    }
    return p;
}

} // namespace corvane::quorix
