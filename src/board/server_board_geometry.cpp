#include "board/server_board_geometry.h"

#include "chessboard/step_arrow_frame.h"

#include <algorithm>

namespace corvane::board {

namespace {

    // Under a tall board: the lower player's line (and the row of examine arrows) before the
    // console area.
    constexpr int kUnderBoardText = 50;

    // The Board tab's board in a view as wide as it is high has its text above and under it,
    // so that view counts as tall too.
    bool tallView(const BoardSpace& space, int available, int height)
    {
        return space.embedded ? available < height : available <= height;
    }

    int topMargin(const BoardSpace& space, int available, int height)
    {
        if (space.embedded)
            return 46;
        return tallView(space, available, height) ? 100 : 0;
    }

    // Beside a wide board: the gap before the console column and the margin after it.
    constexpr int kColumnGap = 5;
    constexpr int kColumnRightMargin = 10;

    // The largest square that leaves a tall Board tab's console area its room, at least 1.
    int squareLeavingConsoleRoom(const BoardSpace& space, int top)
    {
        const int board = space.height - top - kUnderBoardText - space.examineOffset
            - kConsoleAreaBottomMargin - space.consoleRoom.height;
        return std::max(board / 8, 1);
    }

} // namespace

int availableWidth(int width, int height, bool splitBoard, bool embedded)
{
    if (!splitBoard || embedded)
        return width;
    return width / 2 > height ? height - 1 : width / 2;
}

BoardGeometry setOffsets(const BoardSpace& space)
{
    BoardGeometry g;
    const int width = std::max(space.width, 0);
    int height = std::max(space.height, 0);
    const int available
        = std::max(availableWidth(width, height, space.splitBoard, space.embedded), 0);
    // The split board shares the whole height with its console; the full-width board does not
    // reach under a bar below it.
    if (!space.splitBoard && !space.embedded)
        height = std::max(height - space.tabBarHeight, 0);

    const int reserve = space.embedded ? 0 : space.examineOffset + 150;
    const int top = topMargin(space, available, height);
    int side
        = tallView(space, available, height) ? std::min(available, height - reserve - top) : height;
    if (space.embedded)
        side -= 20;
    // A wide Board tab keeps its column beside the board (the holdings column included).
    if (!space.embedded && space.consoleRoom.width > 0 && !consoleUnderBoard(space)
        && !tallView(space, available, height))
        side = std::min(side, width - kColumnGap - kColumnRightMargin - space.consoleRoom.width);
    // A view too small for the margins still gets a board of one-point squares.
    side = std::max(side, 0);

    int square = side / 8;
    const bool portrait = height - top > available;
    if (portrait)
        square = static_cast<int>(square * 0.9);
    // A tall Board tab's console keeps its room under the board.
    const bool capped = !space.embedded && space.consoleRoom.height > 0 && consoleUnderBoard(space)
        && square > squareLeavingConsoleRoom(space, top);
    if (capped)
        square = squareLeavingConsoleRoom(space, top);
    // The holdings column beside a board smaller than its side stands as tall as the board,
    // clear of the lower player's line under it.
    if (space.crazyhouse && !space.embedded && (capped || portrait))
        side = 8 * square;
    g.squareY = std::max(square, 1);
    g.squareX = space.crazyhouse ? std::max(side / 9, 1) : g.squareY;
    g.crazyY = std::max(side / 10, 1);
    g.crazyXOffset = 5;
    if (portrait || capped || space.embedded) {
        const int boardWidth = space.crazyhouse ? 9 * g.squareX + 5 : 8 * g.squareX;
        g.boardXoffset = std::max((available - boardWidth) / 2, 0);
    }
    g.boardX = 0;
    g.boardY = top;
    return g;
}

ConsoleArea setConsoleBounds(const BoardSpace& space)
{
    const BoardGeometry g = setOffsets(space);
    ConsoleArea area;
    if (!consoleUnderBoard(space)) {
        area.y = 200;
        area.x = static_cast<float>(g.left() + 8 * g.squareX + kColumnGap);
        if (space.crazyhouse)
            area.x += static_cast<float>(g.squareX);
        area.width
            = static_cast<int>(static_cast<float>(space.width) - area.x - kColumnRightMargin);
        area.height = 3 * g.squareY;
    } else {
        area.y
            = static_cast<float>(8 * g.squareY + kUnderBoardText + g.boardY + space.examineOffset);
        area.x = 5;
        area.width = static_cast<int>(static_cast<float>(space.width) - area.x - 80);
        area.height = static_cast<int>(
            static_cast<float>(space.height) - area.y - kConsoleAreaBottomMargin);
    }
    area.width = std::max(area.width, 0);
    area.height = std::max(area.height, 0);
    return area;
}

bool consoleUnderBoard(const BoardSpace& space)
{
    return space.width <= space.height;
}

int examineOffset(bool arrowsStepGame)
{
    return arrowsStepGame ? 40 : 0;
}

float arrowHeight(const BoardGeometry& geometry, const ConsoleArea& console, bool vertical)
{
    if (vertical)
        return static_cast<float>(8 * geometry.squareY + 10 + geometry.boardY);
    return console.y + static_cast<float>(console.height) + 5;
}

float arrowWidth(
    int arrow, const BoardGeometry& geometry, const ConsoleArea& console, bool vertical)
{
    constexpr double kUnderBoard[] = { 2.5, 4, 4.5, 5.9 };
    if (vertical && arrow >= 1 && arrow <= 4)
        return static_cast<float>(geometry.boardX + geometry.squareX * kUnderBoard[arrow - 1]);
    const int half = console.width / 2;
    switch (arrow) {
    case 1:
        return console.x + 50;
    case 2:
        return console.x + static_cast<float>(half) - 50;
    case 3:
        return console.x + static_cast<float>(half) + 10;
    case 4:
        return console.x + static_cast<float>(console.width) - 100;
    default:
        return 0;
    }
}

platform::ViewRect arrowTouch(int arrow, const ArrowPlaces& arrows)
{
    const double b = arrows.box;
    const double top = arrows.top;
    switch (arrow) {
    case 1:
        return { arrows.left[0], top, b, b };
    case 2:
        return { arrows.left[1] - 0.5 * b, top, 1.2 * b, b };
    case 3:
        return { arrows.left[2], top, 1.2 * b, b };
    case 4:
        return { arrows.left[3], top, b, b };
    default:
        return {};
    }
}

platform::ViewRect arrowFrame(int arrow, const ArrowPlaces& arrows)
{
    if (arrow < 1 || arrow > 4)
        return {};
    // The labels stand at whole points; the frame rises half a box above the row.
    const int left = static_cast<int>(arrows.left[static_cast<std::size_t>(arrow - 1)]);
    const int row = static_cast<int>(arrows.top);
    return chessboard::stepArrowFrame(arrow, left, row - arrows.box / 2, arrows.box);
}

} // namespace corvane::board
