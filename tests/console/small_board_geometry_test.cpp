/*
 * Checks the small board's scale factor for a setting and screen shape, then its rectangle for a
 * view size and factor.
 */
#include "console/small_board_geometry.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    TEST(SmallBoardGeometry, SizingFactorBySettingAndShape)
    {
        struct Row {
            const char* name;
            int setting;
            bool landscape;
            float factor;
        };
        // Landscape gets a smaller factor than portrait for settings 2 to 4. Settings outside 1 to
        // 4 fall back to 1.0.
        const Row rows[] = {
            { "setting 1", 1, false, 1.0f },
            { "setting 1, landscape", 1, true, 1.0f },
            { "setting 2, portrait", 2, false, 1.35f },
            { "setting 2, landscape", 2, true, 1.25f },
            { "setting 3, portrait", 3, false, 1.6f },
            { "setting 3, landscape", 3, true, 1.4f },
            { "setting 4, portrait", 4, false, 1.85f },
            { "setting 4, landscape", 4, true, 1.6f },
            { "out of range", 9, false, 1.0f },
            { "zero", 0, false, 1.0f },
        };
        // Exact comparison works as long as the function returns these same float constants; a
        // computed factor could differ in the last bit.
        for (const auto& row : rows)
            EXPECT_EQ(getBoardSizingFactor(row.setting, row.landscape), row.factor) << row.name;
    }

    TEST(SmallBoardGeometry, RectangleByShape)
    {
        struct Row {
            const char* name;
            double w, h;
            platform::ViewRect expected;
        };
        // The shape follows from comparing width with height. In portrait x is 800 - 320 - 20 =
        // 460, so the board ends 20 short of the right edge. In landscape x is 655 and the width
        // 330, which ends at 985.
        const Row rows[] = {
            { "portrait", 800, 1000, { 800 - 320 - 20, 20, 320, 350 } },
            { "landscape", 1000, 800, { 1000 - 320 - 25, 20, 330, 360 } },
        };
        for (const auto& row : rows) {
            const auto frame = getBoardRectangle(row.w, row.h, 1.0f);
            EXPECT_DOUBLE_EQ(frame.x, row.expected.x) << row.name;
            EXPECT_DOUBLE_EQ(frame.y, row.expected.y) << row.name;
            EXPECT_DOUBLE_EQ(frame.width, row.expected.width) << row.name;
            EXPECT_DOUBLE_EQ(frame.height, row.expected.height) << row.name;
        }
        // 1.6f is not exactly 1.6, so 320 times it is slightly off 512 and needs a tolerance.
        EXPECT_NEAR(getBoardRectangle(800, 1000, 1.6f).width, 512, 1e-3);
    }

} // namespace
} // namespace corvane::console
