// Where the offline board stands inside its view: the square size, the board's corner, the
// crazyhouse holdings column, the side area of a wide view (its arrow row) and the four arrows
// that step through the game. Recomputed from the sizes on every draw and read by the hit tests
// between draws. A host wider than it is high gets the wide layout (text beside the board); any
// other host the tall one (text above and under it). Squares are never smaller than one point.
#pragma once

#include "chessboard/board_geometry.h"
#include "platform/view_rect.h"

namespace corvane::offline {

struct OfflineSpace {
    // The view's size, and its host's, whose shape chooses the layout.
    int width = 0;
    int height = 0;
    int parentWidth = 0;
    int parentHeight = 0;
    bool crazyhouse = false;
    bool showCoordinates = false;
};

struct OfflineBoardLayout {
    chessboard::BoardGeometry geometry;
    // The text stands above and under the board (a tall host), else beside it.
    bool vertical = true;
    bool showCoordinates = false;
    int coordinateDim = 30;
    // The room left under the board for the arrow row.
    int examineOffset = 40;
    int arrowWidth = 1;
    // The side area of a wide view, whose foot carries the arrow row.
    float consoleX = 0;
    float consoleY = 0;
    int consoleHeight = 0;

    // The top of the arrow row, and the left edge of arrow 1 to 4 (0 for any other number).
    float arrowTop() const;
    float arrowLeft(int arrow) const;
    // Where arrow 1 to 4 is drawn.
    platform::ViewRect arrowRect(int arrow) const;
};

OfflineBoardLayout layOutOfflineBoard(const OfflineSpace& space);

// Where arrow 1 to 4 is hit by a click: its square without the left fifth, so that neighbouring
// arrows, which overlap, each keep a part of their own.
platform::ViewRect arrowTouch(const OfflineBoardLayout& layout, int arrow);

} // namespace corvane::offline
