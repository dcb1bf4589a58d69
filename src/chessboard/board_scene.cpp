#include "chessboard/board_scene.h"

namespace corvane::chessboard {

namespace {

    // The share of the cell the piece keeps beside a count; the badge takes the rest of the
    // cell's width and height at the opposite corner.
    constexpr double kPieceShare = 0.62;

} // namespace

HoldingParts holdingParts(const SceneHolding& cell)
{
    const platform::ViewRect& r = cell.rect;
    if (cell.count < 1)
        return { r, std::nullopt };
    const double pieceWidth = r.width * kPieceShare;
    const double pieceHeight = r.height * kPieceShare;
    return { { r.x, r.y + r.height - pieceHeight, pieceWidth, pieceHeight },
        platform::ViewRect {
            r.x + pieceWidth, r.y, r.width - pieceWidth, r.height - pieceHeight } };
}

platform::ViewRect pieceAtPointer(const BoardGeometry& g, double x, double y)
{
    return { x - g.squareX / 2, y - g.squareY / 2, static_cast<double>(g.squareX),
        static_cast<double>(g.squareY) };
}

} // namespace corvane::chessboard
