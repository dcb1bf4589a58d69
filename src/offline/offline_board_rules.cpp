/*
 * Answers the board's questions about picking up, moving and stepping from the game's own list of
 * legal moves. A square or hand cell goes through movesFrom, movesTo narrows the result to one
 * target, and checkMove and makeMove both work on that narrowed list, so they agree. No selection
 * is kept between calls: each one reads the game afresh. A chosen move leaves through the
 * moveChosen_ callback, and the game itself is changed here only by the arrows, which set the
 * shown position.
 */
#include "offline/offline_board_rules.h"

#include "chessboard/board_hits.h"
#include "offline/offline_game.h"

#include <algorithm>
#include <optional>

namespace corvane::offline {

namespace {

    using chessboard::MoveCheck;

    // A Chess960 castle is made by moving the king onto its rook; every other move onto its
    // target.
    int shownTarget(const OfflineGame& game, const rules::Move& move)
    {
        const int32_t rook = game.castleRook(move);
        return rook != kNoSquare ? rook : move.to;
    }

} // namespace

std::vector<rules::Move> movesFrom(const OfflineGame& game, int from)
{
    std::vector<rules::Move> moves;
    if (chessboard::isHoldingsSquare(from)) {
        const int32_t code = chessboard::holdingsPiece(from);
        for (const rules::Move& move : game.legalMoves()) {
            // The piece code carries its colour, so a cell of the side not to move matches no drop
            // and gives an empty list.
            if (move.isDrop() && rules::codeOf(move.dropped, game.position().whiteToMove) == code)
                moves.push_back(move);
        }
        return moves;
    }
    if (from < 0 || from >= 64)
        return moves;
    const int32_t real = from;
    for (const rules::Move& move : game.legalMoves()) {
        if (!move.isDrop() && move.from == real)
            moves.push_back(move);
    }
    return moves;
}

std::vector<int> shownTargets(const OfflineGame& game, int from)
{
    std::vector<int> targets;
    for (const rules::Move& move : movesFrom(game, from)) {
        // A promotion is one target, whatever piece the pawn becomes.
        const int target = shownTarget(game, move);
        if (std::find(targets.begin(), targets.end(), target) == targets.end())
            targets.push_back(target);
    }
    return targets;
}

// The busy function is called without a test, so it must hold a target: calling an empty
// std::function throws.
OfflineBoardRules::OfflineBoardRules(OfflineGame& game, std::function<bool()> computerBusy)
    : game_(game)
    , computerBusy_(std::move(computerBusy))
{
}

bool OfflineBoardRules::takesMoves() const
{
    // The two tops are equal only while the latest position is shown; after stepping back from
    // move 8 to move 7 the squares take nothing until the arrows return to 8.
    return !computerBusy_() && !game_.finished() && game_.moveTop() == game_.scrollMoveTop();
}

bool OfflineBoardRules::pickUp(int square)
{
    if (chessboard::isHoldingsSquare(square)) {
        // Hand cells are numbered from one above the base, so base + 1 reads count 0 and base + 10
        // reads count 9.
        const int index = square - chessboard::kHoldingsBase - 1;
        if (game_.position().hands.holdings[static_cast<std::size_t>(index)] < 1)
            return false;
    } else {
        if (square < 0 || square >= 64)
            return false;
        const int32_t code = game_.position().board[static_cast<std::size_t>(square)];
        if (game_.whiteToMove() ? !rules::isWhitePiece(code) : !rules::isBlackPiece(code))
            return false;
    }
    return !movesFrom(game_, square).empty();
}

std::vector<rules::Move> OfflineBoardRules::movesTo(int from, int to) const
{
    std::vector<rules::Move> moves;
    if (to < 0 || to >= 64)
        return moves;
    // A Chess960 king standing next to its castle square may also step there: the plain step
    // comes first, and the castle is made by moving the king onto its rook.
    const int32_t real = to;
    // With a king on f1 and its rook on h1, g1 is both a plain step and the castle's target: the
    // step is returned for g1, the castle for h1. The castle is used only if no plain move was
    // found.
    std::optional<rules::Move> castle;
    for (const rules::Move& move : movesFrom(game_, from)) {
        if (move.to == real && !move.isCastle())
            moves.push_back(move);
        else if (!castle && (move.to == real || game_.castleRook(move) == real))
            castle = move;
    }
    if (moves.empty() && castle)
        moves.push_back(*castle);
    return moves;
}

MoveCheck OfflineBoardRules::checkMove(int from, int to)
{
    const std::vector<rules::Move> moves = movesTo(from, to);
    if (moves.empty())
        return MoveCheck::Refused;
    // The first move speaks for the rest, since a pawn reaching the last rank has only promotions
    // to that square.
    if (moves.front().promotion != 0)
        return MoveCheck::Promotion;
    return MoveCheck::Move;
}

void OfflineBoardRules::makeMove(const rules::Move& chosen, bool)
{
    if (!moveChosen_)
        return;
    // Only the side to move's hand is picked up here (movesFrom), so the hand needs no telling.
    const int from = chosen.isDrop()
        ? chessboard::holdingsSquareOf(rules::codeOf(chosen.dropped, game_.whiteToMove()))
        : chosen.from;
    // The move is looked up again, so the callback gets one from the legal list, at most once; if
    // nothing matches, nothing happens.
    for (const rules::Move& move : movesTo(from, chosen.to)) {
        if (move.promotion == 0 || move.promotion == chosen.promotion) {
            moveChosen_(move);
            return;
        }
    }
}

chessboard::PromotionChoices OfflineBoardRules::promotionChoices(int from, int) const
{
    const int32_t pawn = from >= 0 && from < 64
        ? game_.position().board[static_cast<std::size_t>(from)]
        : chess::piece::empty;
    return chessboard::PromotionChoices(game_.ratingType(), rules::isBlackPiece(pawn));
}

bool OfflineBoardRules::arrowClicked(int arrow)
{
    // The shown position belongs to the computer's move until it is made.
    if (computerBusy_() || arrow < 1 || arrow > 4)
        return false;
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
    default:
        game_.setScrollMoveTop(game_.moveTop());
        break;
    }
    // A valid arrow counts as taken even at either end, where the shown position stays the same.
    return true;
}

} // namespace corvane::offline
