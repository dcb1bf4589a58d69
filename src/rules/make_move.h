// Making and unmaking a move of the rules core. Making changes everything a move changes: the
// men (castling rook, en-passant capture, promotion, atomic explosion, drops), the castling
// rights (a right ends when its king or rook leaves its square, is taken or explodes), the
// en-passant square, the crazyhouse hands, the three-check counts, the counters and the side to
// move. The move is taken as given: callers play moves of the legal list.
#pragma once

#include "rules/move.h"
#include "rules/position.h"

namespace corvane::rules {

// What unmaking needs: the position as it stood.
struct Undo {
    Position before;
};

Undo play(Position& position, const Move& move);
void undo(Position& position, const Undo& undo);
// Plays the move where nothing will take it back: keeps no copy of the position.
void playForward(Position& position, const Move& move);

// The position after the move.
Position playedOn(Position position, const Move& move);

// Moves the men of `move` on `board` only (what the legality test looks at): castling rook,
// en-passant capture, promotion (a queen when none is named), explosion and drop.
void moveMen(Board& board, const Position& position, const Move& move);

// The move takes a man (en passant included); drops and castles never do.
bool isCapture(const Position& position, const Move& move);

// The squares a castle puts king and rook on: g and f, or c and d, of the side's back rank.
int32_t castledKingSquare(bool white, bool kingSide);
int32_t castledRookSquare(bool white, bool kingSide);

} // namespace corvane::rules
