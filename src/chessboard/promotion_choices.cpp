/*
 * Lists the pieces a pawn may become, lays their cells out in a centred row and finds the position
 * under a point. Positions count from 0 at the left, and one outside the list gives an empty piece
 * or text.
 */
#include "chessboard/promotion_choices.h"

#include "chess/board.h"
#include "chessboard/square_names.h"
#include "platform/localized.h"
#include "rules/position.h"

#include <algorithm>

namespace corvane::chessboard {

PromotionChoices::PromotionChoices(std::string_view variant, bool black)
    : count_(variant == "Giveaway" ? 5 : 4)
    , black_(black)
{
}

int32_t PromotionChoices::pieceCode(int position) const
{
    if (position < 0 || position >= count_)
        return chess::piece::empty;
    // Codes fall by one per position: from the queen, position 3 is the knight. Giveaway starts
    // one higher, at the king, and so has five.
    const int32_t first = count_ == 5 ? chess::piece::whiteKing : chess::piece::whiteQueen;
    return first - position + (black_ ? chess::piece::blackOffset : 0);
}

int32_t PromotionChoices::promotion(int position) const
{
    return rules::kindOf(pieceCode(position));
}

std::string PromotionChoices::description(int position) const
{
    if (position < 0 || position >= count_)
        return {};
    return platform::localized("promote to ") + pieceName(pieceCode(position));
}

PromotionCells promotionCells(int width, int height, int count)
{
    PromotionCells cells;
    if (count <= 0)
        return cells;
    // Cells are square and limited by the tighter side: 400 by 90 with 4 pieces gives 90, and
    // boardX = (400 - 360) / 2 = 20.
    cells.squareX = std::max(std::min(width / count, height), 0);
    cells.boardX = (width - count * cells.squareX) / 2;
    return cells;
}

int promotionPositionAt(const PromotionCells& cells, int count, double x)
{
    for (int i = 0; i < count; ++i) {
        const double left = cells.boardX + i * cells.squareX;
        // Both edges are open, so a point exactly between two cells picks neither.
        if (left < x && x < left + cells.squareX)
            return i;
    }
    return -1;
}

} // namespace corvane::chessboard
