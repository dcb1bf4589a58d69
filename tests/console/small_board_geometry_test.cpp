#include "console/small_board_geometry.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    TEST(SmallBoardGeometry, SizingFactorBySettingAndShape)
    {
        struct Row {
            const char* name;
            int setting;
            bool pad;
            bool landscape;
            float factor;
        };
        const Row rows[] = {
            { "setting 1, tablet", 1, true, false, 1.0f },
            { "setting 1, phone", 1, false, true, 1.0f },
            { "setting 2, tablet portrait", 2, true, false, 1.35f },
            { "setting 2, tablet landscape", 2, true, true, 1.25f },
            { "setting 2, phone", 2, false, false, 1.15f },
            { "setting 3, tablet portrait", 3, true, false, 1.6f },
            { "setting 3, tablet landscape", 3, true, true, 1.4f },
            { "setting 3, phone", 3, false, true, 1.25f },
            { "setting 4, tablet portrait", 4, true, false, 1.85f },
            { "setting 4, tablet landscape", 4, true, true, 1.6f },
            { "setting 4, phone", 4, false, false, 1.4f },
            { "out of range", 9, true, false, 1.0f },
            { "zero", 0, false, false, 1.0f },
        };
        for (const auto& row : rows)
            EXPECT_EQ(getBoardSizingFactor(row.setting, row.pad, row.landscape), row.factor)
                << row.name;
    }

    TEST(SmallBoardGeometry, RectangleByIdiomAndShape)
    {
        struct Row {
            const char* name;
            double w, h;
            bool pad;
            platform::ViewRect expected;
        };
        const Row rows[] = {
            { "tablet portrait", 800, 1000, true, { 800 - 320 - 20, 20, 320, 350 } },
            { "tablet landscape", 1000, 800, true, { 1000 - 320 - 25, 20, 330, 360 } },
            { "phone portrait", 400, 800, false, { 400 - 220 - 5, 30, 220, 250 } },
            { "phone landscape ignores the factor", 800, 400, false, { 595, 30, 200, 230 } },
        };
        for (const auto& row : rows) {
            const auto frame = getBoardRectangle(row.w, row.h, row.pad, 1.0f);
            EXPECT_DOUBLE_EQ(frame.x, row.expected.x) << row.name;
            EXPECT_DOUBLE_EQ(frame.y, row.expected.y) << row.name;
            EXPECT_DOUBLE_EQ(frame.width, row.expected.width) << row.name;
            EXPECT_DOUBLE_EQ(frame.height, row.expected.height) << row.name;
        }
        EXPECT_EQ(getBoardRectangle(800, 400, false, 1.4f), getBoardRectangle(800, 400, false, 1));
        EXPECT_NEAR(getBoardRectangle(800, 1000, true, 1.6f).width, 512, 1e-3);
    }

} // namespace
} // namespace corvane::console
