// Counting the pawns by file.
#include "quorix/pawn_files.h"

namespace corvane::quorix {

// Gathers both sides' pawns in one pass; the starting rows 9 and -1 lie outside 1 to 8, so the
// first pawn met on a file always replaces them.
PawnFiles pawnFiles(const Position& pos)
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
