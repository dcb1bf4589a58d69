// What a board's game allows, as the board's input asks it: whether the squares take moves now,
// whether a piece may be picked up, what a move from one square to another does, making a move
// (the rules core's move) and stepping with the four arrows. Squares are real squares, the right
// way up whichever side is drawn at the bottom (0 = a8 ... 63 = h1), or holdings squares (101 to
// 110). The server board, the offline board and the explorer each supply one; the input around
// it is the same for every board.
#pragma once

#include "chessboard/promotion_choices.h"
#include "rules/move.h"

namespace corvane::chessboard {

enum class MoveCheck {
    // The move is refused: the piece goes back.
    Refused,
    // The move is made at once.
    Move,
    // A pawn reaches the last row: the promotion picker asks for its piece first.
    Promotion
};

class BoardRules {
public:
    virtual ~BoardRules() = default;

    // The squares take input now; the arrows may act when they do not.
    virtual bool takesMoves() const = 0;
    // A first click on a square: true when the piece there is picked up. A click may also act
    // without picking anything up (the server board's premove is taken back so).
    virtual bool pickUp(int square) = 0;
    // The picked-up piece was put back on its own square by a second click.
    virtual void putBack(int square) = 0;
    // What the move does; it may play a sound of its own.
    virtual MoveCheck checkMove(int from, int to) = 0;
    // The move checked: real squares with the piece the picker chose (none when no picker was
    // asked), or a drop of the man picked up from a hand, `blackHand` telling whose (the server
    // board lets either hand be picked up).
    virtual void makeMove(const rules::Move& move, bool blackHand) = 0;
    virtual PromotionChoices promotionChoices(int from, int to) const = 0;
    // Arrows 1 to 4 (to the start, one back, one forward, to the end): true when the arrow
    // acted, which puts back whatever is picked up.
    virtual bool arrowClicked(int arrow) = 0;
};

} // namespace corvane::chessboard
