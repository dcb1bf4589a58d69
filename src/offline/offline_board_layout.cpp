#include "offline/offline_board_layout.h"

#include <algorithm>

namespace corvane::offline {

namespace {

    constexpr int kFiles = 8;

} // namespace

float OfflineBoardLayout::arrowTop() const
{
    if (vertical) {
        const int top = kFiles * geometry.squareY + 10 + geometry.boardY;
        return static_cast<float>(showCoordinates ? top + coordinateDim : top);
    }
    return consoleY + static_cast<float>(consoleHeight) + 5;
}

float OfflineBoardLayout::arrowLeft(int arrow) const
{
    if (arrow < 1 || arrow > 4)
        return 0;
    if (vertical) {
        constexpr double kUnderBoard[] = { 1.9, 3.1, 4.0, 5.2 };
        return static_cast<float>(geometry.boardX + geometry.squareX * kUnderBoard[arrow - 1]);
    }
    return consoleX + static_cast<float>((arrow - 1) * arrowWidth * 0.7);
}

platform::ViewRect OfflineBoardLayout::arrowRect(int arrow) const
{
    return { arrowLeft(arrow), arrowTop(), static_cast<double>(arrowWidth), 40.0 };
}

OfflineBoardLayout layOutOfflineBoard(const OfflineSpace& space)
{
    OfflineBoardLayout out;
    out.showCoordinates = space.showCoordinates;
    out.examineOffset = 40;
    out.coordinateDim = 30;
    const int w = space.width;
    const int h = space.height;
    const bool tallHost = space.parentWidth < space.parentHeight;
    out.vertical = space.parentWidth <= space.parentHeight;

    const int reserve = 90 + out.examineOffset;
    const int boardY = tallHost ? 100 : 0;
    int side = h - 60;
    if (tallHost) {
        const int a = w - reserve;
        const int b = h - reserve - boardY;
        side = b > w ? w : std::max(a, b);
    }
    if (space.showCoordinates)
        side -= out.coordinateDim;
    side = std::max(side, 0);

    chessboard::BoardGeometry& g = out.geometry;
    g.squareX = side / kFiles;
    const bool portrait = h - boardY > w;
    if (portrait)
        g.squareX = g.squareX * 9 / 10;
    if (space.crazyhouse)
        g.squareX = side / 9;
    g.squareX = std::max(g.squareX, 1);
    g.squareY = g.squareX;
    g.crazyY = std::max(side * 9 / 100, 1);
    g.crazyXOffset = 5;
    // A tall view centres the board, with the holdings column beside it in crazyhouse.
    const int columns = space.crazyhouse ? 9 : kFiles;
    g.boardX = 0;
    if (portrait && w > columns * g.squareX)
        g.boardX = (w - columns * g.squareX) / 2;
    if (space.showCoordinates)
        g.boardX = out.coordinateDim;
    g.boardY = boardY;
    out.arrowWidth = std::max(static_cast<int>(static_cast<float>(g.squareX) * 1.2f), 1);

    if (!out.vertical) {
        out.consoleY = 200;
        out.consoleX = static_cast<float>(g.boardX + columns * g.squareX + 5);
        out.consoleHeight = 3 * g.squareY;
    }
    return out;
}

platform::ViewRect arrowTouch(const OfflineBoardLayout& layout, int arrow)
{
    const double size = layout.arrowWidth;
    return { layout.arrowLeft(arrow) + 0.2 * size, layout.arrowTop(), 0.8 * size, size };
}

} // namespace corvane::offline
