// Make and unmake of one move on a position. The make changes everything but the moving piece
// itself: the caller moves it from `from` to `to` after the make (keeping the captured code) and
// back before the unmake. A promotion turns the pawn into the promoted piece on its from-square
// first. `childMarks` receives the en-passant mark of a double step for the reply.
#pragma once

#include "quorix/crazyhouse_hands.h"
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
// The hands and pawn lists a crazyhouse move changes: a node's own copies.
struct Hands {
    int* engineHand;
    int* opponentHand;
    int* enginePawns;
    int* opponentPawns;
};

// What a whole main-search move changed, for taking it back.
struct MainMove {
    MakeRecord rec;
    HandRecord hand;
    int captured = 0;
};

// A move of the main search made whole: in crazyhouse the hands and pawn lists first, then the
// make and the piece moved (a Chess960 castle moves its own pieces), or the piece dropped.
template <bool Crazyhouse>
void makeMainMove(Position& pos, bool engineSide, int from, int to, int castleCode,
    int childMarks[65], const Hands& hands, MainMove& made)
{
    if (from > 0) {
        if constexpr (Crazyhouse)
            made.hand.slot = captureToHand(pos, hands.engineHand, hands.opponentHand,
                hands.enginePawns, hands.opponentPawns, from, to, made.hand.removedSquare);
        makeMove(pos, engineSide, made.rec, from, to, childMarks, castleCode);
        if (castleCode != -1 && castleCode != -2) {
            made.captured = pos.board[to];
            pos.board[to] = pos.board[from];
            pos.board[from] = 0;
        }
    } else {
        made.hand.slot = takeFromHand(
            hands.engineHand, hands.opponentHand, hands.enginePawns, hands.opponentPawns, from, to);
        pos.board[to] = -from;
    }
}

template <bool Crazyhouse>
void unmakeMainMove(Position& pos, bool engineSide, int from, int to, int castleCode,
    int childMarks[65], const Hands& hands, MainMove& made)
{
    if (from > 0) {
        if (castleCode != -1 && castleCode != -2) {
            pos.board[from] = pos.board[to];
            pos.board[to] = made.captured;
        }
        unmakeMove(pos, engineSide, made.rec, from, to, childMarks, castleCode);
        if constexpr (Crazyhouse)
            undoCaptureToHand(pos, hands.engineHand, hands.opponentHand, hands.enginePawns,
                hands.opponentPawns, from, to, made.hand.removedSquare, made.hand.slot);
    } else {
        pos.board[to] = 0;
        returnDropToHand(hands.engineHand, hands.opponentHand, hands.enginePawns,
            hands.opponentPawns, from, to, made.hand.slot);
    }
}

// Giveaway and losers: a promotion becomes `promo` (any piece code of the mover, king included).
// Its inverse is unmakeMove with castle code 0.
void makeGiveawayMove(Position& pos, bool engineSide, MakeRecord& rec, int from, int to, int promo,
    int childMarks[65]);

} // namespace corvane::quorix
