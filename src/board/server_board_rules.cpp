/*
 * Decides whether a move may be made on the board and then carries it out. takesMoves() is the
 * gate, since picking up, checking and making a move need a game to be set. A move then passes
 * checkMove(), with promotionChoices() for a pawn that has to ask, and makeMove() shows it and
 * hands it to sendMove(), which sends it or keeps it as the premove. These steps read the position
 * through shownBoard(), so a move is tested against what the user sees, not against the bare
 * record.
 */
#include "board/server_board_rules.h"

#include "board/game_kind.h"
#include "chessboard/board_hits.h"
#include "protocol/board_commands.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"

namespace corvane::board {

namespace {

    using chessboard::isBoardSquare;
    using chessboard::isHoldingsSquare;
    using chessboard::kHoldingsBase;
    using chessboard::MoveCheck;
    namespace piece = chess::piece;

    // False when either code belongs to neither colour, so a target that holds no man does not
    // count as the mover's own.
    bool sameColour(int32_t a, int32_t b)
    {
        return (rules::isWhitePiece(a) && rules::isWhitePiece(b))
            || (rules::isBlackPiece(a) && rules::isBlackPiece(b));
    }

    // Squares run from 0 to 63 in rows of eight: 7 and 56 lie on an outer row, 8 and 55 do not.
    // The pawn's colour need not be looked at, because a pawn cannot legally get back to its own
    // first row.
    bool onLastRow(int square)
    {
        return square < 8 || square >= 56;
    }

    // `arrow` must be 1 to 4, which arrowClicked() makes sure of: arrow 1 reads entry 0, and 0 or
    // 5 would read outside the table.
    protocol::ExamineStep examineStep(int arrow)
    {
        constexpr protocol::ExamineStep kSteps[]
            = { protocol::ExamineStep::BackwardAll, protocol::ExamineStep::BackwardOne,
                  protocol::ExamineStep::ForwardOne, protocol::ExamineStep::ForwardAll };
        return kSteps[arrow - 1];
    }

} // namespace

ServerBoardRules::ServerBoardRules(const settings::SharedSettings& settings,
    protocol::CommandSender& sender, chessboard::BoardSounds& sounds, BoardViewState& view)
    : settings_(settings)
    , sender_(sender)
    , sounds_(sounds)
    , view_(view)
{
}

bool ServerBoardRules::premoving() const
{
    return game_->relation() == session::Relation::PlayingOpponentToMove;
}

const chess::Board& ServerBoardRules::shownBoard() const
{
    return view_.shownBoard(*game_);
}

// While the opponent is to move, a move can only be kept for later, so it is taken only with the
// premove setting on.
bool ServerBoardRules::takesMoves() const
{
    if (!game_)
        return false;
    using session::Relation;
    const Relation relation = game_->relation();
    return relation == Relation::PlayingUserToMove || relation == Relation::Examining
        || (relation == Relation::PlayingOpponentToMove && settings_.preMove());
}

bool ServerBoardRules::pickUp(int square)
{
    const session::GameState& game = *game_;
    // A click on the from square of the waiting premove takes it back.
    if (const Premove* waiting = view_.premove(game);
        premoving() && waiting != nullptr && waiting->from() == square) {
        // Returning false as well keeps the same click from picking the piece up for a new move.
        view_.dropPremove(game);
        return false;
    }
    if (isBoardSquare(square))
        return shownBoard()[static_cast<std::size_t>(square)] != piece::empty;
    // The first holdings square is kHoldingsBase + 1 and reads entry 0. A cell whose count is zero
    // has nothing to drop.
    if (isHoldingsSquare(square))
        return game.holdings()[static_cast<std::size_t>(square - kHoldingsBase - 1)] > 0;
    return false;
}

void ServerBoardRules::putBack(int)
{
    view_.dropPremove(*game_);
}

// The holdings test has to come first: the checks after it use `from` as an index into the board,
// which a holdings square is not.
MoveCheck ServerBoardRules::checkMove(int from, int to)
{
    // Drops are left to the server.
    if (isHoldingsSquare(from))
        return MoveCheck::Move;
    if (!checkIfPseudoLegal(from, to))
        return MoveCheck::Refused;
    return asksForPromotion(from, to) ? MoveCheck::Promotion : MoveCheck::Move;
}

void ServerBoardRules::makeMove(const rules::Move& move, bool blackHand)
{
    // A drop has no man on the board to read, so its code is built from the dropped kind and the
    // hand's colour.
    const int32_t man = move.isDrop() ? rules::codeOf(move.dropped, !blackHand)
                                      : shownBoard()[static_cast<std::size_t>(move.from)];
    // The move shows at once, its men moved by the rules core, except a premove and a promotion
    // whose piece was picked, which come with the server's next board line.
    if (!premoving() && move.promotion == chess::piece::empty) {
        // The change is made on a copy, as shownBoard() gives read-only access. It is shown before
        // sendMove() runs, so that a failed send finds the shown move in place and can drop it.
        chess::Board board = shownBoard();
        rules::moveMen(board, shownPosition(man), move);
        view_.showMove(board);
    }
    sendMove(move, blackHand);
}

chessboard::PromotionChoices ServerBoardRules::promotionChoices(int from, int) const
{
    const bool black = shownBoard()[static_cast<std::size_t>(from)] == piece::blackPawn;
    return chessboard::PromotionChoices(game_->ratingType(), black);
}

bool ServerBoardRules::asksForPromotion(int from, int to) const
{
    const int32_t moving = shownBoard()[static_cast<std::size_t>(from)];
    if (!onLastRow(to) || (moving != piece::whitePawn && moving != piece::blackPawn))
        return false;
    // Loser's and giveaway players may want a piece other than the queen.
    const session::ServerVariant& variant = game_->variant();
    return !settings_.autoQueen() || variant.is(chess::Variant::Losers)
        || variant.is(chess::Variant::Giveaway);
}

// A premove passes even onto the user's own man, because the opponent's reply may capture there
// first. Otherwise an own-colour target is refused before the variant matters, and a refusal is
// heard if game sounds are on.
bool ServerBoardRules::checkIfPseudoLegal(int from, int to)
{
    const chess::Board& board = shownBoard();
    const int32_t moving = board[static_cast<std::size_t>(from)];
    const int32_t target = board[static_cast<std::size_t>(to)];
    const bool premove = premoving();
    bool accepted = false;
    if (!premove && sameColour(moving, target))
        accepted = false;
    // Where the board cannot tell the variant's moves, only the own-colour test applies.
    else if (premove || !game_->variant().movesCheckable)
        accepted = true;
    else
        accepted = checkLegality(from, to);
    if (!accepted && settings_.gameSounds())
        sounds_.play("pseudoillegal");
    return accepted;
}

bool ServerBoardRules::checkLegality(int from, int to) const
{
    // The men of the shown board move as in chess; the server judges the rest.
    const int32_t code = shownBoard()[static_cast<std::size_t>(from)];
    // Kings (castling included) are left to the server.
    if (rules::kindOf(code) == piece::whiteKing)
        return true;
    const rules::Position position = shownPosition(code);
    const rules::RuleOptions serverDecides { .pseudoLegal = true };
    // Only the two squares are compared, so the first match is enough, whatever piece a pawn might
    // promote to.
    for (const rules::Move& move : rules::legalMoves(position, serverDecides)) {
        if (move.from == from && move.to == to)
            return true;
    }
    return false;
}

// The side to move follows the man being moved, not the record, so a man of either colour can be
// tried while examining: a black knight's code makes it Black's turn.
rules::Position ServerBoardRules::shownPosition(int32_t mover) const
{
    rules::Position position;
    position.board = shownBoard();
    position.whiteToMove = rules::isWhitePiece(mover);
    position.enPassant = game_->position().enPassant;
    return position;
}

void ServerBoardRules::sendMove(const rules::Move& move, bool blackHand)
{
    // A move the server could not read is neither sent nor kept.
    const std::string command = protocol::moveCommand(move, blackHand);
    if (command.empty())
        return;
    if (premoving()) {
        view_.setPremove(game_, { move, blackHand });
        return;
    }
    if (!sender_.send(command))
        failed();
}

// The shown move is dropped first, so the callback already finds the confirmed position. The
// callback is optional, and calling an empty std::function would throw.
void ServerBoardRules::failed()
{
    view_.dropShownMove();
    if (sendFailed_)
        sendFailed_();
}

// The game comes from the caller and need not be the one in game_. The premove goes out without
// another check here.
void ServerBoardRules::userToMove(const session::GameState& game)
{
    if (const auto premove = view_.takePremove(game))
        sender_.send(protocol::moveCommand(premove->move, premove->blackHand));
}

// Tells whether the arrow was used. While examining that is true even when the send failed, since
// the failure is reported through the callback.
bool ServerBoardRules::arrowClicked(int arrow)
{
    if (!game_ || arrow < 1 || arrow > 4)
        return false;
    session::GameState& game = *game_;
    if (game.userExamines()) {
        if (!sender_.send(protocol::examineCommand(examineStep(arrow))) && sendFailed_)
            sendFailed_();
        return true;
    }
    if (!arrowsStepGame(game))
        return false;
    // Steps stop at both ends: with a top of 40, arrow 3 goes from 39 to 40 and then stays there,
    // and arrow 2 stays at 0.
    const int32_t top = game.moveTop();
    int32_t shown = game.scrollMoveTop();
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
    // The call takes no position to load, so the new scroll top has to be set before it.
    game.loadScrollBoard();
    return true;
}

} // namespace corvane::board
