/*
 * Turns touches on the board into selections and legal moves, reporting each outcome to the
 * listener. A tap goes to firstTouch when from_ is -1 and to secondTouch otherwise, while a drag
 * uses the same two steps for press and release. secondTouch looks the move up with entryTo and
 * either hands it on or holds it in promotion_ until a piece is chosen. State is cleared before a
 * move is handed on, so a listener that calls back finds the input idle.
 */
#include "offline/offline_board_input.h"

#include "offline/offline_game.h"

#include "board/board_text.h"

namespace corvane::offline {

std::vector<int> shownTargets(const OfflineGame& game, int from)
{
    std::vector<int> targets;
    if (from < 0)
        return targets;
    for (const LegalMove& move : game.legalMoves()) {
        if (move.from != from)
            continue;
        // A castle is listed on the rook's square, leaving the king's own target free for a plain
        // step; entryTo accepts the rook's square in return.
        const int32_t rook = game.castleRook(move);
        targets.push_back(rook != kNoSquare ? rook : move.to);
    }
    return targets;
}

// The game and the listener are held by reference, so both must outlive this object.
OfflineBoardInput::OfflineBoardInput(
    OfflineGame& game, std::function<bool()> computerBusy, OfflineBoardInputListener& listener)
    : game_(game)
    , computerBusy_(std::move(computerBusy))
    , listener_(listener)
{
}

void OfflineBoardInput::tap(const board::BoardHit& hit)
{
    if (promotion_)
        return;
    // Arrows are handled before the tests for the squares, because stepping must still work when
    // an earlier position is shown or the game is over. arrowClicked tests for a busy computer
    // itself.
    if (hit.arrow != 0) {
        arrowClicked(hit.arrow);
        return;
    }
    if (computerBusy_()) {
        listener_.inputChanged();
        return;
    }
    if (!game_.gameNumber.empty() || game_.moveTop() != game_.scrollMoveTop())
        return;
    if (from_ == -1)
        firstTouch(hit.square);
    else
        secondTouch(hit.square);
}

bool OfflineBoardInput::dragStarted(const board::BoardHit& hit)
{
    // With a piece already picked up the press is refused, which leaves that selection for the tap
    // to finish.
    if (hit.arrow != 0 || promotion_ || from_ != -1 || computerBusy_() || !game_.gameNumber.empty()
        || game_.moveTop() != game_.scrollMoveTop())
        return false;
    firstTouch(hit.square);
    return from_ != -1;
}

void OfflineBoardInput::dragEnded(const board::BoardHit& hit)
{
    if (from_ == -1 || promotion_)
        return;
    secondTouch(hit.square);
    // A release outside the squares leaves the selection in place, as it would for a tap, so a
    // drag has to put the piece back itself. An open picker keeps its squares.
    if (from_ != -1 && !promotion_)
        deselect();
}

void OfflineBoardInput::arrowClicked(int arrow)
{
    // The shown position belongs to the computer's move until it is made.
    if (computerBusy_() || promotion_)
        return;
    from_ = -1;
    const int shown = game_.scrollMoveTop();
    switch (arrow) {
    case 1:
        game_.setScrollMoveTop(0);
        break;
    case 2:
        game_.setScrollMoveTop(shown > 0 ? shown - 1 : 0);
        break;
    case 3:
        game_.setScrollMoveTop(shown < game_.moveTop() ? shown + 1 : shown);
        break;
    case 4:
        game_.setScrollMoveTop(game_.moveTop());
        break;
    default:
        return;
    }
    listener_.inputChanged();
}

void OfflineBoardInput::promotionChosen(std::string_view suffix)
{
    if (!promotion_)
        return;
    // Copied out because the reset destroys the stored move before the listener receives it.
    const LegalMove move = *promotion_;
    promotion_.reset();
    from_ = -1;
    listener_.promotionClosed();
    // "=N" gives "N"; an empty suffix, a lone "=" or one without the leading sign gives "Q".
    const std::string_view letter = suffix.size() > 1 && suffix[0] == '=' ? suffix.substr(1) : "Q";
    listener_.moveChosen(move, letter);
}

void OfflineBoardInput::promotionCancelled()
{
    if (!promotion_)
        return;
    promotion_.reset();
    from_ = -1;
    listener_.promotionClosed();
    listener_.inputChanged();
}

void OfflineBoardInput::clearSelection()
{
    if (promotion_) {
        promotionCancelled();
        return;
    }
    if (from_ != -1)
        deselect();
}

void OfflineBoardInput::reset()
{
    // Sends neither inputChanged nor an announcement, so drawing the board again is left to the
    // caller.
    from_ = -1;
    if (promotion_) {
        promotion_.reset();
        listener_.promotionClosed();
    }
}

bool OfflineBoardInput::selectable(int square) const
{
    if (isDrop(square)) {
        // Hand squares map to holdings 0 to 9, and at least one such piece must be left. Its
        // colour is not tested here; the search through the legal moves below settles whose turn
        // it is.
        const int index = square - kCrazySquareOffset - 1;
        if (index < 0 || index >= 10 || game_.position().hands.holdings[index] < 1)
            return false;
    } else {
        if (square < 0 || square >= 64)
            return false;
        const int32_t code = game_.displayBoard()[static_cast<std::size_t>(square)];
        if (game_.whiteToMove() ? !isWhitePiece(code) : !isBlackPiece(code))
            return false;
    }
    for (const LegalMove& move : game_.legalMoves()) {
        if (move.from == square)
            return true;
    }
    return false;
}

void OfflineBoardInput::firstTouch(int square)
{
    if (selectable(square))
        select(square);
    listener_.inputChanged();
}

const LegalMove* OfflineBoardInput::entryTo(int to) const
{
    if (to < 0 || to >= 64)
        return nullptr;
    // A Chess960 king standing next to its castle square may also step there: the plain step
    // comes first, and the castle is made by moving the king onto its rook.
    const LegalMove* castle = nullptr;
    for (const LegalMove& move : game_.legalMoves()) {
        if (move.from != from_)
            continue;
        // A plain step returns at once, while a castle is only remembered until the list ends.
        // With the king on 61, its castle square 62 and the rook on 63, touching 62 steps there if
        // that is legal and castles if not; touching 63 castles.
        if (move.to == to && move.castle == 0)
            return &move;
        if (castle == nullptr && (move.to == to || game_.castleRook(move) == to))
            castle = &move;
    }
    return castle;
}

void OfflineBoardInput::secondTouch(int to)
{
    // A touch outside the squares keeps the piece picked up and only asks for a redraw.
    if (to == -1) {
        listener_.inputChanged();
        return;
    }
    if (to == from_) {
        deselect();
        return;
    }
    const LegalMove* entry = entryTo(to);
    // Touching another piece of the same side also ends here unless it is a castling rook: the
    // selection is dropped, not moved to that piece.
    if (entry == nullptr) {
        deselect();
        return;
    }
    // A copy is taken because the entry points into the game's move list, which may change once
    // the listener plays the move.
    const LegalMove move = *entry;
    if (!isDrop(move.from) && isPromotion(game_.position(), move, game_.rules())) {
        promotion_ = move;
        const int32_t pawn = game_.displayBoard()[static_cast<std::size_t>(move.from)];
        listener_.promotionRequested(move.from, move.to, isBlackPiece(pawn));
        listener_.inputChanged();
        return;
    }
    from_ = -1;
    listener_.moveChosen(move, "");
}

void OfflineBoardInput::select(int square)
{
    from_ = square;
    listener_.announce(board::selectionAnnouncement(-1, square, !game_.playerWhite));
}

void OfflineBoardInput::deselect()
{
    const int previous = from_;
    from_ = -1;
    listener_.announce(board::selectionAnnouncement(previous, -1, !game_.playerWhite));
    listener_.inputChanged();
}

} // namespace corvane::offline
