/*
 * Checks the arithmetic of the console list: row heights, font limits, whether the view is at its
 * end, and which rows lie under a position.
 */
#include "console/console_geometry.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    TEST(ConsoleGeometry, RowHeightFollowsTheConfiguredSize)
    {
        const struct {
            int fontSize;
            double rowHeight;
        } cases[] = {
            { 8, 10.0 }, // 0.2 of 8 is 1.6, raised to the 2-point floor
            { 10, 12.0 },
            { 14, 17.5 },
            { 22, 27.5 },
            { 30, 37.8 },
        };
        for (const auto& c : cases)
            EXPECT_DOUBLE_EQ(rowGeometry(c.fontSize).rowHeight, c.rowHeight) << c.fontSize;
    }

    TEST(ConsoleGeometry, FontsFallBackTo16OutsideTheirLimits)
    {
        EXPECT_EQ(mainFontSize(14, 7, 48), 14);
        // A size outside the limits becomes 16 and is not moved to the nearest limit: 6 does not
        // become 7, nor 49 become 48.
        EXPECT_EQ(mainFontSize(6, 7, 48), 16);
        EXPECT_EQ(mainFontSize(49, 7, 48), 16);
        EXPECT_EQ(historyFontSize(4), 4);
        EXPECT_EQ(historyFontSize(20), 16);
        EXPECT_EQ(historyFontSize(3), 16);
    }

    TEST(ConsoleGeometry, AtTheBottomWithin50Points)
    {
        // 100 rows of 17.5 points add up to 1700, the sum being cut to whole points at each row.
        EXPECT_TRUE(detectIfScrolledup(100, 17.5, 1300, 400));
        // 1250 + 400 is 1650, exactly 50 short of 1700, and still counts as the bottom. One point
        // less does not. The function returns true at the bottom.
        EXPECT_TRUE(detectIfScrolledup(100, 17.5, 1250, 400));
        EXPECT_FALSE(detectIfScrolledup(100, 17.5, 1249, 400));
        EXPECT_TRUE(detectIfScrolledup(0, 17.5, 0, 400));
        EXPECT_DOUBLE_EQ(contentHeight(0, 17.5, 0, 10), 15);
        // Three rows give 2 × 17.5 = 35, then 16 and 5, which makes 56. With no rows, the call
        // above gives 10 + 5.
        EXPECT_DOUBLE_EQ(contentHeight(3, 17.5, 16, 0), 35 + 16 + 5);
    }

    TEST(ConsoleGeometry, ABorderBelongsToBothRows)
    {
        // With rows 10 high, 20 is where row 1 ends and row 2 begins, so both are returned, while
        // 25 lies inside row 2 alone. Five rows end at 50, so 51 finds nothing.
        const auto border = rowsAt(20, 5, 10);
        ASSERT_TRUE(border);
        EXPECT_EQ(border->first, 1);
        EXPECT_EQ(border->last, 2);
        const auto inside = rowsAt(25, 5, 10);
        ASSERT_TRUE(inside);
        EXPECT_EQ(inside->first, 2);
        EXPECT_EQ(inside->last, 2);
        EXPECT_FALSE(rowsAt(51, 5, 10));
        EXPECT_FALSE(rowsAt(5, 0, 10));
    }

} // namespace
} // namespace corvane::console
