// Where the offline board stands inside its view: the square size, the board's corner, the
// crazyhouse holdings column, the side area of a wide view with its column of text rows, and the
// four arrows that step through the game. Recomputed from the sizes on every draw and read by the
// hit tests between draws. A host wider than it is high gets the wide layout (text beside the
// board); any other host the tall one (text above and under it). Squares are never smaller than
// one point, and no text row, arrow or the holdings column stands over another.
#pragma once

#include "chessboard/board_geometry.h"
#include "platform/view_rect.h"

#include <array>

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

// The rows of a wide view's text column, top to bottom; the arrow row stands between the upper
// block (down to the ratings) and the lower player's name.
enum class WideRow {
    GameLine,
    LastMove,
    TopName,
    TopClock,
    Result,
    TopRating,
    BottomRating,
    BottomName,
    BottomClock,
    ThinkingScore,
    ThinkingLine
};
inline constexpr std::size_t kWideRowCount = 11;

// One row: its top edge, the height its text takes and the text's size in points.
struct TextRow {
    double y = 0;
    double height = 0;
    int fontSize = 24;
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
    // A wide view's text column: its left edge, width and rows.
    double columnX = 0;
    double columnWidth = 0;
    std::array<TextRow, kWideRowCount> rows {};

    const TextRow& row(WideRow which) const { return rows[static_cast<std::size_t>(which)]; }
    // The top of the arrow row, and the left edge of arrow 1 to 4 (0 for any other number).
    float arrowTop() const;
    float arrowLeft(int arrow) const;
    // Where arrow 1 to 4 is drawn.
    platform::ViewRect arrowRect(int arrow) const;
};

inline constexpr int kArrowHeight = 40;

OfflineBoardLayout layOutOfflineBoard(const OfflineSpace& space);

// Where arrow 1 to 4 is hit by a click: its square without the left fifth, so that neighbouring
// arrows, which overlap, each keep a part of their own.
platform::ViewRect arrowTouch(const OfflineBoardLayout& layout, int arrow);

// The width a line of `characters` takes in "Courier" (or the monospaced font in its place) at
// `fontSize` points, and the largest size up to `fontSize` at which it fits `width`.
double courierWidth(std::size_t characters, int fontSize);
int courierSizeToFit(std::size_t characters, int fontSize, double width);

} // namespace corvane::offline
