/*
 * Turns hits on the board into a two-step selection, from_ and then to_, and finally into one
 * command line. touch() hands a hit to the arrows, firstTouch or secondTouch, and the tap and drag
 * calls wrap it according to the drag setting. An ordinary move on the user's turn is written on
 * the record's board before it is sent; the earlier board waits in confirmed_ until
 * positionConfirmed drops it, or moveRefused or a failed send puts it back. A promotion is parked
 * in promotion_, and touches are ignored while it waits there.
 */
#include "board/move_input.h"

#include "board/board_hits.h"
#include "board/board_text.h"
#include "board/game_kind.h"
#include "protocol/board_commands.h"
#include "rules/move_generation.h"

#include <algorithm>

namespace corvane::board {

namespace {

    using chess::kNoSquare;
    namespace piece = chess::piece;

    bool isWhitePiece(int32_t code)
    {
        return code >= piece::whitePawn && code <= piece::whiteKing;
    }
    bool isBlackPiece(int32_t code)
    {
        return code >= piece::blackPawn && code <= piece::blackKing;
    }

    bool sameColour(int32_t a, int32_t b)
    {
        // A code in neither range matches nothing, so only two pieces of one side count.
        return (isWhitePiece(a) && isWhitePiece(b)) || (isBlackPiece(a) && isBlackPiece(b));
    }

    // Two kings, crazyhouse, bughouse and shatranj onward: the board's generators do not know
    // their rules, so only the own-colour test applies.
    bool generatorsKnowVariant(int32_t wild)
    {
        // Wilds 17 and 26 pass, so loser's and giveaway moves are still checked by the generator.
        return wild != 9 && wild != 23 && wild != 24 && wild < 28;
    }

    bool onLastRow(int square)
    {
        // Squares 0 to 7 and 56 to 63. Both end rows count, so the test serves either colour and a
        // flipped board.
        return square < 8 || square >= 56;
    }

    protocol::ExamineStep examineStep(int arrow)
    {
        constexpr protocol::ExamineStep kSteps[]
            = { protocol::ExamineStep::BackwardAll, protocol::ExamineStep::BackwardOne,
                  protocol::ExamineStep::ForwardOne, protocol::ExamineStep::ForwardAll };
        // The arrow must already be limited to 1 to 4, as arrowClicked does: arrow 3 reads entry
        // 2, ForwardOne.
        return kSteps[arrow - 1];
    }

} // namespace

MoveInput::MoveInput(const settings::SharedSettings& settings, protocol::CommandSender& sender,
    BoardSounds& sounds, MoveInputListener& listener)
    : settings_(settings)
    , sender_(sender)
    , sounds_(sounds)
    , listener_(listener)
{
}

void MoveInput::setGame(std::shared_ptr<session::GameState> game)
{
    if (game == game_)
        return;
    if (promotion_) {
        promotion_.reset();
        listener_.promotionClosed();
    }
    from_ = to_ = kNoSquare;
    // Dropped without being written back: a snapshot of the old game must not be restored onto the
    // new one.
    confirmed_.reset();
    game_ = std::move(game);
}

void MoveInput::touch(const BoardHit& hit)
{
    if (promotion_ || !game_)
        return;
    session::GameState& game = *game_;
    if (hit.arrow != 0 && arrowsStepGame(game)) {
        arrowClicked(hit.arrow);
        return;
    }
    const std::string& relation = game.relationToGame();
    // Relation "-1" means the opponent is to move, and a touch then counts only with the premove
    // setting on; "1" and "2" do not depend on it.
    const bool premoving = relation == "-1" && settings_.preMove();
    if (relation != "1" && relation != "2" && !premoving)
        return;
    if (from_ == kNoSquare)
        firstTouch(hit.square);
    else
        secondTouch(hit.square);
}

void MoveInput::firstTouch(int square)
{
    session::GameState& game = *game_;
    const int previous = from_;
    // A click beside the board picks nothing; the board is read only for a square.
    if (square == kNoSquare) {
        listener_.boardChanged();
        return;
    }
    from_ = square;
    // Touching the start square of the waiting premove takes that premove back instead of picking
    // the piece up.
    if (game.relationToGame() == "-1" && !game.premoveMade().empty()
        && from_ == game.premoveFrom()) {
        game.setPremoveTo(kNoSquare);
        game.setPremoveFrom(kNoSquare);
        game.setPremoveMade("");
        from_ = kNoSquare;
        listener_.boardChanged();
        return;
    }
    // An empty square or a used-up holdings piece cannot be picked up. Holdings squares start one
    // above kHoldingsBase, so kHoldingsBase + 1 reads count 0.
    if (isBoardSquare(from_) && game.board()[static_cast<std::size_t>(from_)] == piece::empty)
        from_ = kNoSquare;
    else if (isHoldingsSquare(from_)
        && game.holdings()[static_cast<std::size_t>(from_ - kHoldingsBase - 1)] <= 0)
        from_ = kNoSquare;
    announce(previous, from_);
    listener_.boardChanged();
}

void MoveInput::secondTouch(int square)
{
    session::GameState& game = *game_;
    // Saved because from_ is cleared before the selection change is announced.
    const int previous = from_;
    to_ = square;
    // from_ is left alone, so after a click beside the board the next click can still finish the
    // move.
    if (to_ == kNoSquare) {
        listener_.boardChanged();
        return;
    }
    if (to_ == from_) {
        to_ = from_ = kNoSquare;
        game.setPremoveMade("");
        listener_.boardChanged();
        announce(previous, kNoSquare);
        return;
    }
    const bool premove = game.relationToGame() == "-1";
    // A drop skips the pseudo-legal check, which reads the moving piece from a board square.
    if (isHoldingsSquare(from_)) {
        if (!premove) {
            // The snapshot has to come before the write, or a refusal would restore a board that
            // already holds the move.
            keepConfirmedPosition();
            game.board()[static_cast<std::size_t>(to_)] = holdingsPiece(from_);
        }
        sendMove(from_, to_, "");
    } else if (checkIfPsuedoLegal(from_, to_)) {
        if (asksForPromotion(from_, to_)) {
            // Nothing is written on the board or sent yet. The target moves into promotion_ and a
            // local copy before to_ is cleared, and the early return keeps from_ set while the
            // picker is open.
            promotion_ = PendingPromotion { from_, to_ };
            const bool black = game.board()[static_cast<std::size_t>(from_)] == piece::blackPawn;
            const int target = to_;
            to_ = kNoSquare;
            listener_.promotionRequested(from_, target, black);
            return;
        }
        if (!premove) {
            keepConfirmedPosition();
            auto& board = game.board();
            board[static_cast<std::size_t>(to_)] = board[static_cast<std::size_t>(from_)];
            board[static_cast<std::size_t>(from_)] = piece::empty;
        }
        sendMove(from_, to_, "");
    }
    // A rejected move ends the selection too, so the user has to pick the piece up again.
    to_ = from_ = kNoSquare;
    listener_.boardChanged();
}

bool MoveInput::asksForPromotion(int from, int to) const
{
    const int32_t moving = game_->board()[static_cast<std::size_t>(from)];
    if (!onLastRow(to) || (moving != piece::whitePawn && moving != piece::blackPawn))
        return false;
    // Loser's and giveaway players may want a piece other than the queen.
    const int32_t wild = game_->wild();
    // With auto-queen on, a pawn reaching square 60 in wild 0 goes out at once with an empty
    // suffix, while in wild 17 the picker still opens.
    return !settings_.autoQueen() || wild == 17 || wild == 26;
}

bool MoveInput::checkIfPsuedoLegal(int from, int to)
{
    const session::GameState& game = *game_;
    const int32_t moving = game.board()[static_cast<std::size_t>(from)];
    const int32_t target = game.board()[static_cast<std::size_t>(to)];
    const bool premove = game.relationToGame() == "-1";
    bool accepted = false;
    // The order decides: on the user's turn an own-colour target is refused in every variant, and
    // only then are unknown variants let through. A premove skips both tests, since the board may
    // change before it is played.
    if (!premove && sameColour(moving, target))
        accepted = false;
    else if (premove || !generatorsKnowVariant(game.wild()))
        accepted = true;
    else
        accepted = checkLegality(from, to);
    if (!accepted && settings_.gameSounds())
        sounds_.play("psuedoillegal");
    return accepted;
}

bool MoveInput::checkLegality(int from, int to) const
{
    const session::GameState& game = *game_;
    // The rules core reads the board the right way up; a flipped board is stored reversed.
    const bool flipped = isFlipped(game);
    rules::Position position;
    position.board = game.board();
    if (flipped)
        chess::flipBoard(position.board);
    // Display square 12 on a flipped board is real square 51, and the same subtraction turns it
    // back.
    const int realFrom = flipped ? 63 - from : from;
    const int realTo = flipped ? 63 - to : to;
    const int32_t code = position.board[static_cast<std::size_t>(realFrom)];
    // Kings (castling included) are left to the server.
    if (rules::kindOf(code) == piece::whiteKing)
        return true;
    // Taken from the moving piece and not from the record, so the generator yields moves for
    // whichever side is being moved.
    position.whiteToMove = rules::isWhitePiece(code);
    position.enPassant = chess::squareFromName(game.enpassantSquare()).value_or(kNoSquare);
    const rules::RuleOptions serverDecides { .pseudoLegal = true };
    for (const rules::Move& move : rules::legalMoves(position, serverDecides)) {
        // Only the two squares are compared, so a promotion matches whatever piece it names.
        if (move.from == realFrom && move.to == realTo)
            return true;
    }
    return false;
}

void MoveInput::sendMove(int from, int to, std::string_view suffix)
{
    session::GameState& game = *game_;
    const bool premove = game.relationToGame() == "-1";
    if (premove) {
        game.setPremoveFrom(from);
        game.setPremoveTo(to);
    }
    // The command names the real squares; a flipped board is stored reversed.
    const bool flipped = isFlipped(game);
    const int realTo = flipped ? 63 - to : to;
    const std::string command = isHoldingsSquare(from)
        ? protocol::dropCommand(holdingsPiece(from), realTo)
        : protocol::moveCommand(flipped ? 63 - from : from, realTo, suffix);
    if (command.empty())
        return;
    if (premove) {
        // What is kept is the finished command line, with the flip already applied to its squares.
        game.setPremoveMade(command);
        return;
    }
    if (!sender_.send(command)) {
        // Restored before the callback, so the listener already finds the confirmed board. Without
        // a snapshot, as can happen after a promotion, the restore does nothing.
        restoreConfirmedPosition();
        listener_.sendFailed();
    }
}

void MoveInput::arrowClicked(int arrow)
{
    if (!game_ || arrow < 1 || arrow > 4)
        return;
    session::GameState& game = *game_;
    // Has to come first: arrowsStepGame also accepts games the user examines, and those arrows
    // would then step the local board.
    if (game.iamexamining()) {
        if (!sender_.send(protocol::examineCommand(examineStep(arrow))))
            listener_.sendFailed();
    } else if (arrowsStepGame(game)) {
        const int32_t top = game.moveTop();
        int32_t shown = game.scrollMoveTop();
        // Steps stop at both ends. With top at 40 and 40 shown, arrow 3 stays at 40, arrow 2 gives
        // 39 and arrow 1 gives 0, where arrow 2 then stays.
        switch (arrow) {
        case 1:
            shown = 0;
            break;
        case 2:
            shown = shown >= 1 ? shown - 1 : shown;
            break;
        case 3:
            shown = shown < top ? shown + 1 : shown;
            break;
        default:
            shown = top;
            break;
        }
        game.setScrollMoveTop(shown);
        game.loadScrollBoard();
    } else {
        return;
    }
    // The position under a picked-up piece may have changed with the step, so the selection is
    // dropped.
    to_ = from_ = kNoSquare;
    listener_.boardChanged();
}

void MoveInput::tap(const BoardHit& hit)
{
    if (!settings_.dragMove()) {
        touch(hit);
        return;
    }
    if (from_ != kNoSquare && from_ == hit.square) {
        from_ = kNoSquare;
        listener_.boardChanged();
    }
}

bool MoveInput::dragStarted(const BoardHit& hit)
{
    if (!settings_.dragMove() || promotion_)
        return false;
    touch(hit);
    // The touch may have hit an arrow or an empty square, so from_ tells whether there is a piece
    // to drag.
    return from_ != kNoSquare;
}

void MoveInput::dragEnded(const BoardHit& hit)
{
    if (!settings_.dragMove() || from_ == kNoSquare)
        return;
    // With from_ set, touch() takes the square under the pointer as the second of the move. An
    // opened picker also leaves to_ at kNoSquare, so promotion_ must be tested below or the
    // waiting pawn would be put down.
    touch(hit);
    // A drag that ends off the board or on its own square leaves nothing picked up.
    if (to_ == kNoSquare && !promotion_)
        from_ = kNoSquare;
    listener_.boardChanged();
}

void MoveInput::dragCancelled()
{
    if (!settings_.dragMove() || from_ == kNoSquare)
        return;
    from_ = kNoSquare;
    listener_.boardChanged();
}

void MoveInput::promotionChosen(std::string_view suffix)
{
    if (!promotion_)
        return;
    // Copied out first, because the picker state and the selection are already cleared when the
    // listener is called and the move is sent.
    const PendingPromotion move = *promotion_;
    promotion_.reset();
    to_ = from_ = kNoSquare;
    listener_.promotionClosed();
    listener_.boardChanged();
    // The promoted piece appears with the server's next board line.
    sendMove(move.from, move.to, suffix);
}

void MoveInput::promotionCancelled()
{
    if (!promotion_)
        return;
    promotion_.reset();
    listener_.promotionClosed();
    // from_ still holds the pawn's square here, which lets deselect announce that it was put back.
    deselect();
}

void MoveInput::clearSelection()
{
    // An open picker has from_ set as well, so it is tested first; promotionCancelled ends in
    // deselect and clears both.
    if (promotion_)
        promotionCancelled();
    else if (from_ != kNoSquare)
        deselect();
}

void MoveInput::gameEnded()
{
    if (promotion_) {
        promotion_.reset();
        listener_.promotionClosed();
    }
    // Unlike deselect, this neither announces nor calls boardChanged, so a caller that needs a
    // redraw must ask for it. confirmed_ is kept.
    to_ = from_ = kNoSquare;
}

void MoveInput::deselect()
{
    const int previous = from_;
    to_ = from_ = kNoSquare;
    announce(previous, kNoSquare);
    listener_.boardChanged();
}

void MoveInput::positionConfirmed()
{
    // The record's board is not touched. With the snapshot gone, the next local move takes a new
    // one from the position the server sent.
    confirmed_.reset();
}

void MoveInput::moveRefused()
{
    restoreConfirmedPosition();
    listener_.boardChanged();
}

void MoveInput::keepConfirmedPosition()
{
    // A second local move before the server answered keeps the first snapshot: that is still
    // the last position the server sent.
    if (!confirmed_)
        confirmed_ = game_->board();
}

void MoveInput::restoreConfirmedPosition()
{
    if (!confirmed_)
        return;
    game_->board() = *confirmed_;
    // Cleared once used, so a second refusal with no new local move changes nothing.
    confirmed_.reset();
}

void MoveInput::announce(int previous, int next)
{
    const std::string text
        = selectionAnnouncement(previous, next, game_ ? isFlipped(*game_) : false);
    if (!text.empty())
        listener_.announce(text);
}

} // namespace corvane::board
