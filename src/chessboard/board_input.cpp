/*
 * Runs the select-then-move dialogue of a board as a small state machine. from_ and promotion_
 * hold the state: nothing picked up, a piece picked up, or a picker open, when from_ stays set as
 * well. Taps and drags both go through firstTouch and secondTouch, which ask rules_ what is
 * allowed and report to listener_.
 */
#include "chessboard/board_input.h"

#include "chessboard/square_names.h"
#include "rules/position.h"

namespace corvane::chessboard {

using chess::kNoSquare;

BoardInput::BoardInput(BoardRules& rules, BoardInputListener& listener)
    : rules_(rules)
    , listener_(listener)
{
}

void BoardInput::tap(const BoardHit& hit)
{
    if (promotion_)
        return;
    // Arrows are handled before takesMoves is asked, so they work on a board that takes no moves.
    if (hit.arrow != 0) {
        arrowClicked(hit.arrow);
        return;
    }
    if (!rules_.takesMoves()) {
        listener_.inputChanged();
        return;
    }
    if (from_ == kNoSquare)
        firstTouch(hit.square);
    else
        secondTouch(hit.square);
}

bool BoardInput::dragStarted(const BoardHit& hit)
{
    if (hit.arrow != 0 || promotion_ || !rules_.takesMoves())
        return false;
    // The piece picked up by an earlier click may be dragged from its square as well.
    if (from_ != kNoSquare)
        return from_ == hit.square;
    // firstTouch returns nothing; from_ tells whether the rules let the piece be picked up.
    firstTouch(hit.square);
    return from_ != kNoSquare;
}

void BoardInput::dragEnded(const BoardHit& hit)
{
    if (from_ == kNoSquare || promotion_)
        return;
    secondTouch(hit.square);
    // A drag that ends off the board leaves nothing picked up.
    if (from_ != kNoSquare && !promotion_)
        deselect();
}

void BoardInput::arrowClicked(int arrow)
{
    if (promotion_ || !rules_.arrowClicked(arrow))
        return;
    // Cleared only once the rules accept the arrow; a refused one leaves the selection alone.
    from_ = kNoSquare;
    listener_.inputChanged();
}

void BoardInput::firstTouch(int square)
{
    if (square != kNoSquare && rules_.pickUp(square)) {
        from_ = square;
        announce(kNoSquare, square);
    }
    listener_.inputChanged();
}

void BoardInput::secondTouch(int square)
{
    // A click beside the board keeps the piece picked up.
    if (square == kNoSquare) {
        listener_.inputChanged();
        return;
    }
    if (square == from_) {
        rules_.putBack(square);
        deselect();
        return;
    }
    switch (rules_.checkMove(from_, square)) {
    case MoveCheck::Refused:
        deselect();
        return;
    case MoveCheck::Promotion:
        // Set before the listener is called, so promotionShown() is already true inside the
        // callback.
        promotion_ = PendingPromotion { from_, square };
        listener_.promotionRequested(rules_.promotionChoices(from_, square));
        listener_.inputChanged();
        return;
    case MoveCheck::Move: {
        const int from = from_;
        // Cleared before makeMove, so code that runs during the move sees no selection. The old
        // value lives on in the local copy.
        from_ = kNoSquare;
        if (isHoldingsSquare(from)) {
            // A drop carries a piece kind instead of a from square, and its colour goes along
            // separately: 107 is code 8, a black knight. Board moves pass false.
            const int32_t man = holdingsPiece(from);
            rules::Move drop;
            drop.to = static_cast<int8_t>(square);
            drop.dropped = static_cast<int8_t>(rules::kindOf(man));
            rules_.makeMove(drop, rules::isBlackPiece(man));
        } else {
            rules_.makeMove(rules::boardMove(from, square), false);
        }
        listener_.inputChanged();
        return;
    }
    }
}

void BoardInput::promotionChosen(int32_t piece)
{
    if (!promotion_)
        return;
    // Copied first because reset() destroys the stored squares. The picker is closed before the
    // move is made, so makeMove runs with the input idle.
    const PendingPromotion move = *promotion_;
    promotion_.reset();
    from_ = kNoSquare;
    listener_.promotionClosed();
    rules_.makeMove(rules::boardMove(move.from, move.to, piece), false);
    listener_.inputChanged();
}

void BoardInput::promotionCancelled()
{
    if (!promotion_)
        return;
    // promotion_ must be empty before deselect tells the listener to redraw.
    promotion_.reset();
    listener_.promotionClosed();
    deselect();
}

void BoardInput::clearSelection()
{
    if (promotion_)
        promotionCancelled();
    else if (from_ != kNoSquare)
        deselect();
}

void BoardInput::reset()
{
    // Unlike deselect, this sends no inputChanged, so redrawing is left to the caller.
    from_ = kNoSquare;
    if (promotion_) {
        promotion_.reset();
        listener_.promotionClosed();
    }
}

void BoardInput::deselect()
{
    // Kept for the announcement, which names the square just left.
    const int previous = from_;
    from_ = kNoSquare;
    announce(previous, kNoSquare);
    listener_.inputChanged();
}

void BoardInput::announce(int previous, int next)
{
    const std::string text = selectionAnnouncement(previous, next);
    if (!text.empty())
        listener_.announce(text);
}

} // namespace corvane::chessboard
