/*
 * Checks the rectangles computed for the main view: the console, status line, command line,
 * toolbar and the small observation board. The board is placed from a console rectangle, so it
 * follows that rectangle's top and right edge.
 */
#include "console/main_view_layout.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    TEST(MainViewLayout, ObservationBoardRectangle)
    {
        struct Row {
            const char* name;
            double width;
            double height;
            int size;
            ViewRect expected;
        };
        const Row rows[] = {
            { "size 2", 1000, 700, 2, { 562.5, 30, 437.5, 467.5 } },
            { "unknown size is size 1", 1000, 700, 9, { 650, 30, 350, 380 } },
        };
        // Both boards end at the right edge, as 562.5 + 437.5 = 1000, and are 30 higher than wide.
        // Sizes that are not known fall back to size 1 instead of failing.
        for (const auto& row : rows) {
            const auto rect = observationBoardRectangle({ 0, 30, row.width, row.height }, row.size);
            EXPECT_NEAR(rect.x, row.expected.x, 1e-3) << row.name;
            EXPECT_EQ(rect.y, row.expected.y) << row.name;
            EXPECT_NEAR(rect.width, row.expected.width, 1e-3) << row.name;
            EXPECT_NEAR(rect.height, row.expected.height, 1e-3) << row.name;
        }
    }

    TEST(MainViewLayout, StatusLineOffGivesTheConsole26PointsAndMovesTheCommandLine5Down)
    {
        const auto with = layoutMainView(800, 600, 0, true);
        const auto without = layoutMainView(800, 600, 0, false);
        // The console ends at 30 + 449 = 479, above the status line at 518. Without that line it
        // ends 26 lower, at 505.
        EXPECT_EQ(with.mainConsole, (ViewRect { 0, 30, 800, 449 }));
        EXPECT_EQ(without.mainConsole.height, with.mainConsole.height + 26);
        EXPECT_EQ(without.inputBox.y, with.inputBox.y + 5);
        EXPECT_EQ(with.inputBox, (ViewRect { 79, 549, 652, 36 }));
        EXPECT_EQ(with.sendButton, (ViewRect { 735, 549, 61, 36 }));
        // Stops the test here if the label is missing, since the next line dereferences it.
        ASSERT_TRUE(with.statusLabel);
        EXPECT_EQ(with.statusLabel->y, 518);
        EXPECT_FALSE(without.statusLabel);
    }

    // The bar takes a band of its own over the console, so it covers no row, and the small board
    // moves down with the console's top.
    TEST(MainViewLayout, ChatPolicyBarTakesABandAtTheConsolesTop)
    {
        const auto without = layoutMainView(800, 600, 0, true, false);
        const auto with = layoutMainView(800, 600, 0, true, true);
        EXPECT_FALSE(without.chatPolicyBar);
        ASSERT_TRUE(with.chatPolicyBar);
        EXPECT_EQ(*with.chatPolicyBar, (ViewRect { 0, 30, 800, kChatPolicyBarHeight }));
        // The top moves down by the bar's height and the height shrinks by the same amount, so the
        // bottom edge stays at 479 and nothing below has to move.
        EXPECT_EQ(with.mainConsole,
            (ViewRect { 0, 30 + kChatPolicyBarHeight, 800, 449 - kChatPolicyBarHeight }));
        EXPECT_EQ(with.inputBox, without.inputBox);
        EXPECT_EQ(with.toolbar, without.toolbar);
        const auto board = observationBoardRectangle(with.mainConsole, 1);
        EXPECT_EQ(board.y, with.mainConsole.y);
        EXPECT_EQ(board.x + board.width, 800);
    }

    TEST(MainViewLayout, ToolbarButtonsSitInsideTheBand)
    {
        const ViewRect band { 0, 474, 800, 44 };
        const auto frames = toolbarButtonFrames(band);
        // Buttons keep 2 points free above and below: 474 + 2 = 476, and 40 of 44 in height. The
        // 800.0 forces a fractional division, giving about 466.67 where integers would give 466.
        EXPECT_EQ(frames.board, (ViewRect { 800.0 * 7 / 12, 476, 160, 40 }));
        EXPECT_EQ(frames.prefix, (ViewRect { 200, 476, 133, 40 }));
    }

} // namespace
} // namespace corvane::console
