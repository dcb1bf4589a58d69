/*
 * Pins the frames that splitChatLayout computes for the two consoles and the rows of controls
 * below them, and the frame of the channel chooser. The inputs are width, height, the height kept
 * free at the bottom, the status line switch and the channel list switch. Most expected values are
 * exact, so a change to one margin shows up in several rows.
 */
#include "console/split_chat_layout.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    TEST(SplitChatLayout, ConsoleFramesByModeAndShape)
    {
        struct Row {
            const char* name;
            SplitChatLayoutInput input;
            platform::ViewRect top;
            platform::ViewRect bottom;
            bool sideBySide;
        };
        // In portrait the consoles are stacked: 30 + 402 = 432, then a gap of 10 puts the second
        // at 442. In landscape they share the width, 507 + 10 + 507 = 1024, with the top console
        // on the right. Channel list mode gives the top console the full width even in landscape,
        // so sideBySide is false.
        const Row rows[] = {
            { "split, portrait", { 768, 1024, 49, true, false }, { 0, 30, 768, 402 },
                { 0, 442, 768, 402 }, false },
            { "split, status line off", { 768, 1024, 49, false, false }, { 0, 30, 768, 424 },
                { 0, 460, 768, 420 }, false },
            { "split, landscape", { 1024, 768, 49, true, false }, { 517, 30, 507, 553 },
                { 0, 30, 507, 553 }, true },
            { "channel list, landscape", { 1024, 768, 49, true, true }, { 0, 30, 1024, 568 },
                { 0, 314, 1024, 274 }, false },
        };
        for (const auto& row : rows) {
            const auto layout = splitChatLayout(row.input);
            EXPECT_EQ(layout.topConsole, row.top) << row.name;
            EXPECT_EQ(layout.bottomConsole, row.bottom) << row.name;
            EXPECT_EQ(layout.sideBySide, row.sideBySide) << row.name;
        }
    }

    TEST(SplitChatLayout, RowsBelowTheConsoles)
    {
        struct Row {
            const char* name;
            bool showStatusBar;
            double bandY;
            double promptY;
        };
        const Row rows[] = {
            { "status line on", true, 849, 924 },
            { "status line off", false, 875, 929 },
        };
        for (const auto& row : rows) {
            const auto layout = splitChatLayout({ 768, 1024, 49, row.showStatusBar, false });
            // The outer parentheses keep the preprocessor from splitting the macro argument at the
            // commas inside the braces.
            EXPECT_EQ(layout.band, (platform::ViewRect { 0, row.bandY, 768, 44 })) << row.name;
            // A button of height 40 placed 2 below the band's top leaves 2 at the bottom of the 44
            // band. Across, x is a sixth of the width, 768 / 6 = 128.
            EXPECT_EQ(layout.prefixButton, (platform::ViewRect { 128, row.bandY + 2, 128, 40 }))
                << row.name;
            EXPECT_EQ(layout.topButton, (platform::ViewRect { 320, row.bandY + 2, 128, 40 }))
                << row.name;
            EXPECT_EQ(layout.boardButton, (platform::ViewRect { 460.8, row.bandY + 2, 288, 40 }))
                << row.name;
            // The actions button stays at 893 whether the status line is on or off, unlike the
            // band and the prompt row.
            EXPECT_EQ(layout.actionsButton, (platform::ViewRect { 0, 893, 77, 36 })) << row.name;
            EXPECT_EQ(layout.prompt, (platform::ViewRect { 0, row.promptY, 77, 36 })) << row.name;
            // The row runs left to right without overlap: the prompt ends at 77, the command line
            // spans 79 to 699, and the send button spans 703 to 764.
            EXPECT_EQ(layout.commandLine, (platform::ViewRect { 79, row.promptY, 620, 36 }))
                << row.name;
            EXPECT_EQ(layout.sendButton, (platform::ViewRect { 703, row.promptY, 61, 36 }))
                << row.name;
        }
    }

    // Widths lose their fraction while positions keep it. A sixth of 1000.5 is 166.75: that is the
    // x, but the width is 166, and half of it, 83, centres the top button.
    TEST(SplitChatLayout, BandButtonWidthsUseTheWholeWidthInPoints)
    {
        const auto layout = splitChatLayout({ 1000.5, 1024, 49, true, false });
        EXPECT_DOUBLE_EQ(layout.prefixButton.x, 1000.5 / 6);
        EXPECT_DOUBLE_EQ(layout.prefixButton.width, 166);
        EXPECT_DOUBLE_EQ(layout.topButton.x, 1000.5 / 2 - 83);
        EXPECT_DOUBLE_EQ(layout.boardButton.width, 375);
    }

    TEST(SplitChatLayout, ChooserCoversTheTabBelowTheMargin)
    {
        // 30 + 945 = 975, which is the height of 1024 less the 49 kept free.
        EXPECT_EQ(channelsChooserFrame(0, 768, 1024, 49), (platform::ViewRect { 0, 30, 768, 945 }));
    }

} // namespace
} // namespace corvane::console
