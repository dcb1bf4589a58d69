/*
 * Checks where the board, its holdings column, the console and the arrows stand for a view of a
 * given size. A BoardSpace goes into setOffsets for the squares and margins and into
 * setConsoleBounds for the console, so both must agree on whether the console stands beside or
 * under the board. Fixed cases pin the rounding, and a sweep over many sizes checks the rules that
 * must hold at each of them. The last test passes the arrow boxes on to the board component and
 * asks it which arrow a point hits.
 */
#include "board/server_board_geometry.h"

#include "chessboard/board_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace corvane::board {
namespace {

    struct GeometryCase {
        const char* name;
        BoardSpace space;
        int squareX;
        int squareY;
        int boardY;
        int boardXoffset;
        int crazyY;
    };

    TEST(BoardGeometry, SquaresMarginsAndCentring)
    {
        // Sizes are cut to whole points at each step. In the first case 725 / 8 gives 90, nine
        // tenths of it is 81, and (768 - 8 * 81) / 2 = 60 centres the board. Examining takes 40
        // off the side: 685 / 8 gives 85, then 76, and the margin grows to (768 - 608) / 2 = 80.
        // Cases that leave out the console's room get its default.
        const GeometryCase cases[] = {
            // 768 x 1024 less a 49-point bar: side min(768, 975 - 150 - 100) = 725, portrait.
            { "portrait Board tab", { 768, 1024, false, false, 49, 0, false }, 81, 81, 100, 60,
                72 },
            { "landscape Board tab stands at the left with no top margin",
                { 1024, 700, false, false, 0, 0, false }, 87, 87, 0, 0, 70 },
            { "examining shrinks the board for the arrow row",
                { 768, 1024, false, false, 49, 40, false }, 76, 76, 100, 80, 68 },
            { "crazyhouse squares are narrower than tall", { 701, 700, false, false, 0, 0, true },
                77, 87, 0, 0, 70 },
            // Text above and under the board: side min(700, 700 - 150 - 100) = 450.
            { "a square view keeps the margins of a tall one",
                { 700, 700, false, false, 0, 0, false }, 56, 56, 100, 0, 45 },
            // 1138 - 100 - 50 - 40 - 10 - 340 leaves 598 for the board: squares of 74, not 95.
            { "a tall Board tab's board gives up size for its console and stands centred",
                { 960, 1138, false, false, 0, 40, false, { 340, 280 } }, 74, 74, 100, 184, 84 },
            { "a tall board with room to spare keeps its size",
                { 960, 1138, false, false, 0, 40, false, { 100, 280 } }, 95, 95, 100, 100, 84 },
            // 880 - 5 - 10 - 280 leaves 585 beside the column.
            { "a nearly square wide view keeps the column beside the board",
                { 880, 878, false, false, 0, 0, false, { 340, 280 } }, 73, 73, 0, 0, 58 },
            { "a small board's room is the Board tab's alone",
                { 400, 500, true, false, 0, 0, false, { 400, 300 } }, 42, 42, 46, 32, 38 },
            { "embedded crazyhouse leaves room for the holdings column",
                { 400, 500, true, false, 0, 0, true }, 42, 42, 46, 8, 38 },
        };
        for (const auto& c : cases) {
            const BoardGeometry g = setOffsets(c.space);
            EXPECT_EQ(g.squareX, c.squareX) << c.name;
            EXPECT_EQ(g.squareY, c.squareY) << c.name;
            // The left edge itself stays 0 in these cases; a centred board is moved by
            // boardXoffset instead.
            EXPECT_EQ(g.boardX, 0) << c.name;
            EXPECT_EQ(g.boardY, c.boardY) << c.name;
            EXPECT_EQ(g.boardXoffset, c.boardXoffset) << c.name;
            EXPECT_EQ(g.crazyY, c.crazyY) << c.name;
            EXPECT_EQ(g.crazyXOffset, 5) << c.name;
        }
    }

    // Every tall Board tab from the narrowest window up keeps the console area its room under a
    // centred board, and every wide one its column beside the board, in chess and crazyhouse,
    // examining or not.
    TEST(BoardGeometry, TheConsoleKeepsItsRoomAtEverySize)
    {
        const ConsoleRoom room { 300, 280 };
        for (const bool crazyhouse : { false, true }) {
            for (const int examine : { 0, 40 }) {
                // Both steps are odd, so the sizes alternate between even and odd and the sweep
                // meets different remainders in the divisions.
                for (int width = 878; width <= 1600; width += 61) {
                    for (int height = 560; height <= 1700; height += 37) {
                        const BoardSpace space { width, height, false, false, 0, examine,
                            crazyhouse, room };
                        const BoardGeometry g = setOffsets(space);
                        const ConsoleArea area = setConsoleBounds(space);
                        const std::string where = std::to_string(width) + " x "
                            + std::to_string(height) + (crazyhouse ? " crazyhouse" : "")
                            + (examine > 0 ? " examining" : "");
                        // In crazyhouse the centred width has a ninth square for the holdings
                        // column and the gap before it, so the margins are measured around the
                        // board and its column together.
                        const int boardWidth
                            = crazyhouse ? 9 * g.squareX + g.crazyXOffset : 8 * g.squareX;
                        if (consoleUnderBoard(space)) {
                            EXPECT_GE(area.height, room.height) << where;
                            // Halving an odd remainder loses one point, hence the tolerance: 400 -
                            // (9 * 42 + 5) = 17 gives a margin of 8 and leaves 1 over.
                            EXPECT_LE(std::abs(width - boardWidth - 2 * g.boardXoffset), 1)
                                << where << ": centred";
                            if (crazyhouse) {
                                // The column has ten cells and the board eight rows, so ten cell
                                // heights must not pass eight square heights.
                                EXPECT_LE(10 * g.crazyY, 8 * g.squareY)
                                    << where << ": the holdings column ends with the board";
                            }
                        } else {
                            EXPECT_GE(area.width, room.width) << where;
                            EXPECT_LE(8 * g.squareY, height) << where;
                        }
                    }
                }
            }
        }
    }

    TEST(BoardGeometry, SplitBoardSharesTheWidth)
    {
        // Sharing gives the board half the width, 512 of 1024. Half of 1600 would be 800, above
        // the height of 700, so the width is held to 699. Without sharing, or with the last flag
        // set, the full width stays.
        EXPECT_EQ(availableWidth(1024, 700, true, false), 512);
        EXPECT_EQ(availableWidth(1600, 700, true, false), 699);
        EXPECT_EQ(availableWidth(1600, 700, false, false), 1600);
        EXPECT_EQ(availableWidth(1600, 700, true, true), 1600);
    }

    TEST(BoardGeometry, HoldingsColumnEndsAtNineSquareWidths)
    {
        // An embedded board whose side comes to 680: squares 75 wide and 85 high.
        const BoardGeometry g = setOffsets({ 720, 746, true, false, 0, 0, true });
        ASSERT_EQ(g.squareX, 75);
        ASSERT_EQ(g.squareY, 85);
        // Cells count upwards: cell 0 is at the bottom, nine cell heights down, and cell 9 starts
        // level with the board. The gap of 5 comes out of the cell, which is 9 * 75 - (8 * 75 + 5)
        // = 70 wide and not a full square of 75.
        const platform::ViewRect bottom = g.holdingsCell(0);
        const platform::ViewRect top = g.holdingsCell(9);
        EXPECT_EQ(bottom.x, g.left() + 8 * 75 + 5);
        EXPECT_EQ(bottom.x + bottom.width, g.left() + 9 * g.squareX);
        EXPECT_EQ(bottom.y, g.boardY + 9 * g.crazyY);
        EXPECT_EQ(top.y, g.boardY);
        // Square 63 is the last of eight by eight, in column 7 and row 7 counted from 0, so it
        // starts seven squares across and seven down.
        EXPECT_EQ(g.squareRect(63).x, g.left() + 7 * 75);
        EXPECT_EQ(g.squareRect(63).y, g.boardY + 7 * 85);
    }

    TEST(BoardGeometry, TinyAndEmptyViewsStillHaveSquares)
    {
        // An empty view, one smaller than its margins and one with negative sizes would all give
        // sides of zero or less, so squares and cells are held to at least 1 and the margin and
        // console sizes to at least 0.
        for (const BoardSpace space : { BoardSpace { 0, 0, false, false, 0, 40, false },
                 BoardSpace { 30, 20, true, false, 0, 0, true },
                 BoardSpace { -5, -5, false, true, 80, 0, false } }) {
            const BoardGeometry g = setOffsets(space);
            EXPECT_GE(g.squareX, 1);
            EXPECT_GE(g.squareY, 1);
            EXPECT_GE(g.crazyY, 1);
            EXPECT_GE(g.boardXoffset, 0);
            const ConsoleArea console = setConsoleBounds(space);
            EXPECT_GE(console.width, 0);
            EXPECT_GE(console.height, 0);
        }
    }

    TEST(BoardGeometry, ConsoleBesideAndUnderTheBoard)
    {
        // Beside the board the console begins 5 points past eight squares, 8 * 87 + 5 = 701,
        // leaves 10 at the right and is 313 wide; its height is three squares, 261.
        const ConsoleArea beside = setConsoleBounds({ 1024, 700, false, false, 0, 0, false });
        EXPECT_FLOAT_EQ(beside.x, 8 * 87 + 5);
        EXPECT_FLOAT_EQ(beside.y, 200);
        EXPECT_EQ(beside.width, 1024 - (8 * 87 + 5) - 10);
        EXPECT_EQ(beside.height, 3 * 87);

        // Under the board it starts at 8 * 86 + 150 = 838, which leaves 1024 - 838 - 10 = 176
        // points of height.
        const ConsoleArea under = setConsoleBounds({ 768, 1024, false, false, 0, 0, false });
        // side min(768, 1024 - 250) = 768, squares 96 * 0.9 = 86
        EXPECT_FLOAT_EQ(under.y, 8 * 86 + 50 + 100);
        EXPECT_FLOAT_EQ(under.x, 5);
        EXPECT_EQ(under.width, 768 - 5 - 80);
        EXPECT_EQ(under.height, 1024 - (8 * 86 + 150) - 10);
    }

    TEST(BoardGeometry, ArrowPlaces)
    {
        BoardGeometry g;
        g.squareX = g.squareY = 80;
        g.boardY = 100;
        // The width is odd on purpose of the sums below: half of 301 is taken as 150, which puts
        // arrows 2 and 3 at 800 and 860.
        const ConsoleArea console { 700, 200, 301, 240 };
        // The last argument picks what the arrows follow: true places them under the board, at
        // 750, and false 5 points under the console, at 445.
        EXPECT_FLOAT_EQ(arrowHeight(g, console, true), 8 * 80 + 10 + 100);
        EXPECT_FLOAT_EQ(arrowHeight(g, console, false), 200 + 240 + 5);
        EXPECT_FLOAT_EQ(arrowWidth(1, g, console, true), 200);
        EXPECT_FLOAT_EQ(arrowWidth(4, g, console, true), 472);
        EXPECT_FLOAT_EQ(arrowWidth(1, g, console, false), 750);
        EXPECT_FLOAT_EQ(arrowWidth(2, g, console, false), 700 + 150 - 50);
        EXPECT_FLOAT_EQ(arrowWidth(3, g, console, false), 700 + 150 + 10);
        EXPECT_FLOAT_EQ(arrowWidth(4, g, console, false), 700 + 301 - 100);
        // The arrows are numbered from 1 to 4, and a number beyond them gives 0 in both
        // arrangements.
        EXPECT_FLOAT_EQ(arrowWidth(5, g, console, true), 0);
        EXPECT_FLOAT_EQ(arrowWidth(5, g, console, false), 0);
        EXPECT_EQ(examineOffset(true), 40);
        EXPECT_EQ(examineOffset(false), 0);
    }

    TEST(BoardGeometry, ArrowsOnlyWhereDrawn)
    {
        ArrowPlaces arrows;
        arrows.drawn = true;
        arrows.top = 700;
        arrows.left = { 100, 200, 300, 400 };
        arrows.box = 45;
        // The two middle arrows can be hit outside their 45-point boxes: 178 still counts for the
        // one at 200, and 353 for the one at 300. The top and bottom edges do not count, so y must
        // lie between 700 and 745, and x 160 falls in the gap after the first box ends at 145.
        const struct {
            const char* name;
            double x;
            double y;
            int expected;
        } cases[] = {
            { "start", 101, 701, 1 },
            { "one back reaches left of its label", 200 - 22, 710, 2 },
            { "one forward", 300 + 53, 710, 3 },
            { "end", 444, 744, 4 },
            { "on the top edge", 101, 700, 0 },
            { "below the row", 101, 745, 0 },
            { "between the arrows", 160, 710, 0 },
        };
        // The board component hits the arrows in the boxes the board describes.
        const auto arrowAt = [&arrows](double x, double y) {
            chessboard::BoardPicture picture;
            for (int arrow = 1; arrow <= 4; ++arrow)
                picture.around.arrows.push_back(
                    { arrow, arrowTouch(arrow, arrows), arrowFrame(arrow, arrows), arrows.drawn });
            return chessboard::hitOf(picture, {}, x, y).arrow;
        };
        for (const auto& c : cases)
            EXPECT_EQ(arrowAt(c.x, c.y), c.expected) << c.name;
        arrows.drawn = false;
        EXPECT_EQ(arrowAt(101, 701), 0) << "arrows that are not drawn";
    }

} // namespace
} // namespace corvane::board
