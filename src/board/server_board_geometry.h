// Where a server board stands inside its view: the size of one square, the board's origin and
// centring offset, the crazyhouse holdings column beside it, the Board tab's console area and the
// four examine arrows. Everything is recomputed from the view's size on every draw; squares and
// holdings cells are never smaller than one point, however small the view. The Board tab's board
// gives up size where its console would otherwise get less room than the tab asks for.
#pragma once

#include "chessboard/board_geometry.h"
#include "platform/view_rect.h"

#include <array>

namespace corvane::board {

using chessboard::BoardGeometry;

// What the Board tab needs for its console area; the board gives up size for it. 0: what the
// board leaves.
struct ConsoleRoom {
    // The area's least height under a tall board (the console, the rows of buttons, the notice).
    int height = 0;
    // The column's least width beside a wide board.
    int width = 0;

    bool operator==(const ConsoleRoom&) const = default;
};

// What the layout depends on besides the size.
struct BoardSpace {
    int width = 0;
    int height = 0;
    // A small observation board: no console, arrows or text column of its own.
    bool embedded = false;
    bool splitBoard = false;
    // A bar that shares the view's height with the board (none on the desktop).
    int tabBarHeight = 0;
    // Room under the board for the row of examine arrows (examineOffset()).
    int examineOffset = 0;
    bool crazyhouse = false;
    ConsoleRoom consoleRoom {};
};

// The width the board and its text share: half the view with the split-board setting on the
// Board tab (but never more than the height less one), else the whole width.
int availableWidth(int width, int height, bool splitBoard, bool embedded);

// A tall view's board (the console stands under it) is made smaller where the console area
// would be lower than `consoleRoom.height`, and then stands centred; a wide view's board is made
// smaller where the column beside it would be narrower than `consoleRoom.width`.
BoardGeometry setOffsets(const BoardSpace& space);

// The Board tab's console: beside the board in a wide view, under it in a tall one.
struct ConsoleArea {
    float x = 0;
    float y = 0;
    int width = 0;
    int height = 0;
};

// Under the board the console area ends this far above the view's bottom.
inline constexpr int kConsoleAreaBottomMargin = 10;

ConsoleArea setConsoleBounds(const BoardSpace& space);

// The console area stands under the board, not beside it.
bool consoleUnderBoard(const BoardSpace& space);

// 40 while the four arrows step through the game, else 0.
int examineOffset(bool arrowsStepGame);

// The arrows' labels: their top edge and each one's left edge (arrows 1 to 4; 0 for any other).
// `vertical` is true when the text and arrows stand under the board.
float arrowHeight(const BoardGeometry& geometry, const ConsoleArea& console, bool vertical);
float arrowWidth(
    int arrow, const BoardGeometry& geometry, const ConsoleArea& console, bool vertical);

// The side of an arrow's touch box.
inline constexpr int kArrowBoxSize = 45;

// Where the four arrow labels stand, when they are drawn at all.
struct ArrowPlaces {
    bool drawn = false;
    float top = 0;
    std::array<float, 4> left {};
    int box = 45;
};

// Where arrow 1 to 4 ("<<", "<", ">", ">>") is hit by a click, and the frame a screen reader is
// told: each a little larger than its label.
platform::ViewRect arrowTouch(int arrow, const ArrowPlaces& arrows);
platform::ViewRect arrowFrame(int arrow, const ArrowPlaces& arrows);

} // namespace corvane::board
