#include "offline/offline_board_rules.h"

#include "offline/offline_game.h"

#include <algorithm>

namespace corvane::offline {

namespace {

    using chessboard::MoveCheck;

} // namespace

std::vector<BoardMove> boardMoves(const OfflineGame& game)
{
    // The game lists its moves as shown; its rules name the real square of each.
    const GameRules rules = game.rules();
    const auto real
        = [&rules](int32_t square) { return square < 0 ? kNoSquare : rules.shown(square); };
    std::vector<BoardMove> moves;
    for (const LegalMove& move : game.legalMoves()) {
        moves.push_back({ isDrop(move.from) ? move.from : real(move.from), real(move.to),
            real(game.castleRook(move)), &move });
    }
    return moves;
}

OfflineBoardRules::OfflineBoardRules(OfflineGame& game, std::function<bool()> computerBusy)
    : game_(game)
    , computerBusy_(std::move(computerBusy))
{
}

bool OfflineBoardRules::takesMoves() const
{
    return !computerBusy_() && game_.gameNumber.empty() && game_.moveTop() == game_.scrollMoveTop();
}

bool OfflineBoardRules::pickUp(int square)
{
    if (isDrop(square)) {
        const int index = square - kCrazySquareOffset - 1;
        if (index < 0 || index >= 10 || game_.position().hands.holdings[index] < 1)
            return false;
    } else {
        if (square < 0 || square >= 64)
            return false;
        const int32_t code = game_.position().board[static_cast<std::size_t>(square)];
        if (game_.whiteToMove() ? !isWhitePiece(code) : !isBlackPiece(code))
            return false;
    }
    const std::vector<BoardMove> moves = boardMoves(game_);
    return std::any_of(moves.begin(), moves.end(),
        [square](const BoardMove& move) { return move.from == square; });
}

const LegalMove* OfflineBoardRules::entryTo(int from, int to) const
{
    if (to < 0 || to >= 64)
        return nullptr;
    // A Chess960 king standing next to its castle square may also step there: the plain step
    // comes first, and the castle is made by moving the king onto its rook.
    const LegalMove* castle = nullptr;
    for (const BoardMove& move : boardMoves(game_)) {
        if (move.from != from)
            continue;
        if (move.to == to && move.entry->castle == 0)
            return move.entry;
        if (castle == nullptr && (move.to == to || move.castleRook == to))
            castle = move.entry;
    }
    return castle;
}

MoveCheck OfflineBoardRules::checkMove(int from, int to)
{
    const LegalMove* entry = entryTo(from, to);
    if (entry == nullptr)
        return MoveCheck::Refused;
    if (!isDrop(entry->from) && isPromotion(game_.position(), *entry, game_.rules()))
        return MoveCheck::Promotion;
    return MoveCheck::Move;
}

void OfflineBoardRules::makeMove(int from, int to, std::string_view promotion)
{
    const LegalMove* entry = entryTo(from, to);
    if (entry == nullptr || !moveChosen_)
        return;
    // The picker's "=Q" names the piece by its letter.
    const std::string_view letter
        = promotion.size() > 1 && promotion[0] == '=' ? promotion.substr(1) : promotion;
    moveChosen_(*entry, letter);
}

chessboard::PromotionChoices OfflineBoardRules::promotionChoices(int from, int) const
{
    const int32_t pawn = game_.position().board[static_cast<std::size_t>(from)];
    return chessboard::PromotionChoices(game_.ratingType(), isBlackPiece(pawn));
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
    return true;
}

} // namespace corvane::offline
