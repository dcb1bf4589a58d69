/*
 * Checks the numbers layOutOfflineBoard works out for a given space: square sizes, board position,
 * arrow row and text rows. Tall and square spaces put the arrows under the board, while wide ones
 * put them beside it with the text. Most expectations are written as sums over the square size, so
 * a failure shows which part of the sum moved. The last test passes the arrow boxes to the board
 * component's own hit test, tying the layout to what a touch finds.
 */
#include "offline/offline_board_layout.h"

#include "chessboard/board_picture.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    // One space and the geometry expected from it. The field square is compared with squareY and
    // squareX has its own column, so a layout that stretched the squares in one direction would
    // fail.
    struct LayoutRow {
        const char* name;
        OfflineSpace space;
        int boardY;
        int square;
        int squareX;
        int boardX;
        int crazyY;
        int arrowWidth;
        bool vertical;
    };

    // Both flags default to off, so a row names them only when it turns one on.
    OfflineSpace space(
        int w, int h, int pw, int ph, bool crazyhouse = false, bool coordinates = false)
    {
        return { w, h, pw, ph, crazyhouse, coordinates };
    }

    TEST(OfflineBoardLayout, Table)
    {
        // The board is centred with fractions dropped: 84-pixel squares leave 768 - 672 = 96, so
        // boardX is 48. In crazyhouse a ninth column counts too: 700 - 9 * 77 = 7, so boardX is 3.
        // Each arrowWidth is 1.2 squares rounded down, as 84 gives 100.8 and then 100.
        const LayoutRow rows[] = {
            { "tall, chess", space(768, 989, 768, 1024), 100, 84, 84, 48, 68, 100, true },
            { "wide desktop", space(1024, 641, 1024, 700), 0, 72, 72, 0, 52, 86, false },
            // A square host takes the tall text layout, with room for the rows above the board
            // and squares small enough for those under it; the smaller board stands centred
            // and its holdings column no taller than itself.
            { "square host", space(600, 600, 600, 600), 100, 41, 41, 136, 32, 49, true },
            { "square host, crazyhouse", space(600, 600, 600, 600, true), 100, 41, 41, 115, 32, 49,
                true },
            // The holdings column is centred with the board.
            { "tall, crazyhouse", space(700, 941, 700, 1000, true), 100, 77, 77, 3, 63, 92, true },
        };
        for (const LayoutRow& row : rows) {
            const OfflineBoardLayout layout = layOutOfflineBoard(row.space);
            EXPECT_EQ(layout.geometry.boardY, row.boardY) << row.name;
            EXPECT_EQ(layout.geometry.squareY, row.square) << row.name;
            EXPECT_EQ(layout.geometry.squareX, row.squareX) << row.name;
            EXPECT_EQ(layout.geometry.boardX, row.boardX) << row.name;
            EXPECT_EQ(layout.geometry.crazyY, row.crazyY) << row.name;
            EXPECT_EQ(layout.arrowWidth, row.arrowWidth) << row.name;
            EXPECT_EQ(layout.vertical, row.vertical) << row.name;
        }
    }

    TEST(OfflineBoardLayout, ViewTooSmallStillHasSquares)
    {
        // Ten pixels leave no room for a board beside the text, yet the sizes stop at 1 and do not
        // reach zero or go negative.
        const OfflineBoardLayout layout = layOutOfflineBoard(space(10, 10, 10, 10));
        EXPECT_EQ(layout.geometry.squareX, 1);
        EXPECT_EQ(layout.geometry.crazyY, 1);
        EXPECT_EQ(layout.arrowWidth, 1);
    }

    TEST(OfflineBoardLayout, ArrowsUnderATallBoard)
    {
        const OfflineBoardLayout layout = layOutOfflineBoard(space(768, 989, 768, 1024));
        // The board starts at 100 and is 8 * 84 = 672 high. With a gap of 10 below it, the arrows
        // start at 782.
        EXPECT_FLOAT_EQ(layout.arrowTop(), 8 * 84 + 10 + 100);
        EXPECT_FLOAT_EQ(layout.arrowLeft(1), static_cast<float>(48 + 84 * 1.9));
        EXPECT_FLOAT_EQ(layout.arrowLeft(4), static_cast<float>(48 + 84 * 5.2));
        // Arrows are numbered 1 to 4, and a number past the last one gives 0.
        EXPECT_EQ(layout.arrowLeft(5), 0);
        EXPECT_EQ(layout.arrowRect(2).height, 40);
    }

    TEST(OfflineBoardLayout, ArrowsBesideAWideBoardStandOverTheLowerName)
    {
        const OfflineBoardLayout layout = layOutOfflineBoard(space(1024, 641, 1024, 700));
        // The side area starts right of the board and ends over the arrow row, which ends over
        // the lower player's name.
        EXPECT_FLOAT_EQ(layout.consoleX, 8 * 72 + 5);
        EXPECT_DOUBLE_EQ(layout.columnX, 8 * 72 + 8);
        const double nameTop = layout.row(WideRow::BottomName).y;
        EXPECT_DOUBLE_EQ(nameTop, 6 * 72 + 40) << "where the board's seventh rank ends";
        // Read upwards from the name: the arrows end 5 above 472, so arrowTop is 467 less
        // kArrowHeight.
        EXPECT_FLOAT_EQ(layout.arrowTop() + kArrowHeight + 5, static_cast<float>(nameTop));
        // Beside the board an arrow starts 0.7 of an arrow width after the one before it, so the
        // third is two steps along: 581 + 120.4 = 701.4.
        EXPECT_FLOAT_EQ(layout.arrowLeft(3), static_cast<float>(581 + 2 * 86 * 0.7));
    }

    TEST(OfflineBoardLayout, ALowWideViewTakesSmallerTextBeforeRowsMeet)
    {
        const OfflineBoardLayout roomy = layOutOfflineBoard(space(1024, 641, 1024, 700));
        EXPECT_EQ(roomy.row(WideRow::TopClock).fontSize, 48);
        const OfflineBoardLayout low = layOutOfflineBoard(space(700, 330, 700, 390));
        // The font has to shrink here, since the last row must still end within the 330 pixels of
        // height.
        EXPECT_LT(low.row(WideRow::TopClock).fontSize, 48);
        const TextRow& last = low.row(WideRow::ThinkingLine);
        EXPECT_LE(last.y + last.height, 330);
    }

    TEST(OfflineBoardLayout, CoordinatesPushTheArrowsDown)
    {
        const OfflineBoardLayout layout
            = layOutOfflineBoard(space(768, 989, 768, 1024, false, true));
        EXPECT_EQ(layout.geometry.boardX, 30) << "the rank digits stand left of the board";
        // The square size is taken from the layout, so this checks only the extra 30 under the
        // board and holds whatever size the squares get.
        EXPECT_FLOAT_EQ(layout.arrowTop(), 8 * layout.geometry.squareY + 10 + 100 + 30);
    }

    TEST(OfflineBoardLayout, ArrowHits)
    {
        const OfflineBoardLayout layout = layOutOfflineBoard(space(768, 989, 768, 1024));
        const double top = layout.arrowTop();
        const double size = layout.arrowWidth;
        struct Row {
            const char* name;
            double x;
            double y;
            int arrow;
        };
        const double left1 = layout.arrowLeft(1);
        const double left3 = layout.arrowLeft(3);
        // With arrow 1 at 207.6 and a size of 100, x = 257.6 hits it but x = 217.6 misses: the
        // touch box is narrower than the arrow's width. The top edge itself, y = 782, is outside
        // as well. An arrow of 0 means nothing was hit.
        const Row rows[] = {
            { "middle of arrow 1", left1 + 0.5 * size, top + 10, 1 },
            { "left fifth of arrow 1", left1 + 0.1 * size, top + 10, 0 },
            { "middle of arrow 3", left3 + 0.6 * size, top + 10, 3 },
            { "on the top edge", left1 + 0.5 * size, top, 0 },
            { "below the row", left1 + 0.5 * size, top + size + 1, 0 },
        };
        // The board component hits the arrows in the boxes the board describes.
        chessboard::BoardPicture picture;
        for (int arrow = 1; arrow <= 4; ++arrow)
            picture.around.arrows.push_back({ arrow, arrowTouch(layout, arrow), {}, true });
        for (const Row& row : rows)
            EXPECT_EQ(chessboard::hitOf(picture, {}, row.x, row.y).arrow, row.arrow) << row.name;
    }

} // namespace
} // namespace corvane::offline
