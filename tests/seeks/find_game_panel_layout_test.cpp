/*
 * Checks the panel's fixed geometry with worked frames, each given as x, y, width and height. One
 * test covers the outer panel, the other the control and label inside a seek row.
 */
#include "seeks/find_game_panel_layout.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    using platform::ViewRect;

    TEST(FindGamePanelLayout, PanelFrames)
    {
        const auto f = findGamePanelFrames({ 0, 0, 800, 600 });
        EXPECT_EQ(f.content, (ViewRect { 0, 66, 800, 534 }));
        // The button is held to the right edge: 800 - 112 = 688. The content likewise takes what
        // is left below 66: 600 - 66 = 534.
        EXPECT_EQ(f.cancel, (ViewRect { 688, 1, 112, 44 }));
        EXPECT_EQ(f.done, (ViewRect { 0, 1, 112, 44 }));
        // Centred: (800 - 300) / 2 = 250. The segments start at x 0 because their frame is
        // relative to this strip.
        EXPECT_EQ(f.strip, (ViewRect { 250, 1, 300, 39 }));
        EXPECT_EQ(f.segments, (ViewRect { 0, 1, 300, 38 }));
    }

    TEST(FindGamePanelLayout, SeekRowsByKind)
    {
        struct Case {
            const char* name;
            SeekRow row;
            ViewRect control, label;
            int height;
        };
        // Each height is the control's height plus 30: 85 gives 115 and 50 gives 80.
        const Case cases[] = {
            { "time picker", SeekRow::Time, { 420, 5, 280, 85 }, { 5, 44, 280, 44 }, 115 },
            { "slider", SeekRow::MinRating, { 420, 5, 280, 50 }, { 5, 44, 360, 44 }, 80 },
            { "variant picker", SeekRow::Variant, { 290, 5, 430, 85 }, { 5, 44, 280, 44 }, 115 },
        };
        for (const auto& c : cases) {
            const auto f = seekRowFrames(c.row, 840);
            EXPECT_EQ(f.control, c.control) << c.name;
            EXPECT_EQ(f.label, c.label) << c.name;
            EXPECT_EQ(seekRowHeight(c.row), c.height) << c.name;
        }
        EXPECT_EQ(poolRowHeight(), 65);
    }

} // namespace
} // namespace corvane::seeks
