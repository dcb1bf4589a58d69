// Make and unmake of one move on a position. The make changes everything but the moving piece
// itself: the caller moves it from `from` to `to` after the make (keeping the captured code) and
// back before the unmake. A promotion turns the pawn into the promoted piece on its from-square
// first. `childMarks` receives the en-passant mark of a double step for the reply.
#pragma once

#include "quorix/position.h"

namespace corvane::quorix {

// The castle squares a move cleared and its special effects, for the unmake.
struct MakeRecord {
    int lostR1p = 0, lostR2p = 0, lostK1p = 0;
    int lostR1c = 0, lostR2c = 0, lostK1c = 0;
    int promoted = 0;
    int enPassantCapture = 0;
};

// castleCode -1 and -2 are the Chess960 castles (the king's squares are then not moved by the
// caller); 0 every other move. A promotion becomes a queen.
void makeMove(Position& pos, bool engineSide, MakeRecord& rec, int from, int to, int childMarks[65],
    int castleCode);
void unmakeMove(Position& pos, bool engineSide, MakeRecord& rec, int from, int to,
    int childMarks[65], int castleCode);
// Giveaway and losers: a promotion becomes `promo` (any piece code of the mover, king included).
// Its inverse is unmakeMove with castle code 0.
void makeGiveawayMove(Position& pos, bool engineSide, MakeRecord& rec, int from, int to, int promo,
    int childMarks[65]);

} // namespace corvane::quorix
