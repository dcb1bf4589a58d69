// The input of every board: clicks, drags, key picks and screen-reader presses become a picked-up
// piece, moves, promotion requests and arrow steps, asked of the board's rules. A click on a piece
// then on a square moves whatever the drag-move setting; with drag moves on, a press also picks
// the piece up and the release is the second click. While the promotion picker is open (the
// move's squares kept, from still marked) the board takes no clicks and no arrows.
#pragma once

#include "chess/board.h"
#include "chessboard/board_hits.h"
#include "chessboard/board_rules.h"
#include "chessboard/promotion_choices.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corvane::chessboard {

// What the input asks of the view that shows it.
class BoardInputListener {
public:
    virtual ~BoardInputListener() = default;
    // The selection or the position changed: draw again.
    virtual void inputChanged() = 0;
    virtual void promotionRequested(const PromotionChoices& choices) = 0;
    virtual void promotionClosed() = 0;
    // A spoken selection change ("selected e2", "de-selected e2").
    virtual void announce(const std::string& text) = 0;
};

class BoardInput {
public:
    // The rules and the listener outlive the input.
    BoardInput(BoardRules& rules, BoardInputListener& listener);

    // The picked-up real square or holdings square, or kNoSquare.
    int from() const { return from_; }
    bool promotionShown() const { return promotion_.has_value(); }

    // A finished click, a key pick at the cursor or a screen reader's press: an arrow, else the
    // first or the second square of a move.
    void tap(const BoardHit& hit);
    // A press with drag moves on picks up the piece under it when nothing is picked up. True
    // when a picked-up piece (this one or the one picked up before) now follows the pointer.
    bool dragStarted(const BoardHit& hit);
    // The pointer let go away from where it was pressed: the move is tried there, and whatever
    // stays picked up is put back.
    void dragEnded(const BoardHit& hit);
    // Arrows 1 to 4, on the board or elsewhere; they rest while the picker is open.
    void arrowClicked(int arrow);

    // The picker's choice: the White code of the piece the pawn becomes.
    void promotionChosen(int32_t piece);
    // The picker closes without a move.
    void promotionCancelled();
    // Escape: the picker closes, or the picked-up piece is put back.
    void clearSelection();
    // The game was replaced or changed under the input: nothing stays picked up, the picker
    // closes and nothing is said.
    void reset();

private:
    void firstTouch(int square);
    void secondTouch(int square);
    void deselect();
    void announce(int previous, int next);

    BoardRules& rules_;
    BoardInputListener& listener_;
    int from_ = chess::kNoSquare;
    struct PendingPromotion {
        int from;
        int to;
    };
    std::optional<PendingPromotion> promotion_;
};

} // namespace corvane::chessboard
