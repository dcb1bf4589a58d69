/*
 * Checks how the size of a view becomes the layout of the seek graph: three regions side by side,
 * a row height, column widths and a disc size. The layout is computed in whole numbers from the
 * bounds and a seek store, then passed on to the label function. A layout without room must report
 * itself as not usable.
 */
#include "seeks/seek_graph_geometry.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    TEST(SeekGraphGeometry, RegionsRowsAndDiscSizeFollowTheBounds)
    {
        struct Case {
            const char* name;
            int boundsWidth, boundsHeight;
            int width, height, blitzBaseX, standardBaseX, baseHeightBottom, seekHeight;
            int bulletSeekW, blitzSeekW, standardSeekW, drawWidth;
        };
        // The first row shows the arithmetic. Width is 740 - 30 = 710, blitz starts at 30 + 710 /
        // 5 = 172 and standard at 710 * 4 / 5 = 568. The bottom line is 450 - 80 = 370, and (370 -
        // 60) / 13 gives rows of 23. The disc size, 23, is the smallest of the row height and the
        // three column widths, so a disc fits its slot in both directions.
        const Case cases[] = {
            // The height, 400, is raised by 50 because it is less than the width.
            { "740 x 450", 740, 450, 710, 450, 172, 568, 370, 23, 35, 56, 35, 23 },
            { "portrait", 600, 900, 570, 850, 144, 456, 770, 54, 28, 44, 28, 28 },
            { "bottom line never above 150", 400, 120, 370, 120, 104, 296, 150, 6, 18, 27, 18, 6 },
        };
        for (const auto& c : cases) {
            const session::SeekGraphData store;
            const auto g = seekGraphGeometry(c.boundsWidth, c.boundsHeight, store);
            EXPECT_TRUE(g.laidOut) << c.name;
            EXPECT_EQ(g.width, c.width) << c.name;
            EXPECT_EQ(g.height, c.height) << c.name;
            EXPECT_EQ(g.bulletBaseX, 30) << c.name;
            EXPECT_EQ(g.blitzBaseX, c.blitzBaseX) << c.name;
            EXPECT_EQ(g.standardBaseX, c.standardBaseX) << c.name;
            EXPECT_EQ(g.baseHeightBottom, c.baseHeightBottom) << c.name;
            EXPECT_EQ(g.baseHeightTop, 60) << c.name;
            EXPECT_EQ(g.seekHeight, c.seekHeight) << c.name;
            EXPECT_EQ(g.bulletSeekW, c.bulletSeekW) << c.name;
            EXPECT_EQ(g.blitzSeekW, c.blitzSeekW) << c.name;
            EXPECT_EQ(g.standardSeekW, c.standardSeekW) << c.name;
            EXPECT_EQ(g.drawWidth, c.drawWidth) << c.name;
            EXPECT_TRUE(g.usable()) << c.name;
        }
    }

    TEST(SeekGraphGeometry, NoRoomMeansNotUsable)
    {
        const session::SeekGraphData store;
        EXPECT_FALSE(SeekGraphGeometry {}.usable()) << "before the first layout";
        EXPECT_FALSE(seekGraphGeometry(0, 0, store).usable()) << "zero size";
        // The margin of 30 uses up the whole width, leaving 0, although the height alone would be
        // enough.
        EXPECT_FALSE(seekGraphGeometry(30, 400, store).usable()) << "no width";
        EXPECT_FALSE(seekGraphGeometry(-200, -200, store).usable()) << "negative size";
    }

    TEST(SeekGraphGeometry, RatingLabelsSitOnTheLinesOfTheirRows)
    {
        const session::SeekGraphData store;
        const auto g = seekGraphGeometry(740, 450, store);
        // getHeightAt: 13 * 1000 / 2750 - 1 = 3; 13 * 2500 / 2750 - 1 = 10.
        EXPECT_EQ(ratingLabelY(g, store, 1000), 370 - 23 * 3);
        // This is 140, and the label for 1000 is at 301. Larger ratings get smaller y values
        // because y grows downward.
        EXPECT_EQ(ratingLabelY(g, store, 2500), 370 - 23 * 10);
    }

} // namespace
} // namespace corvane::seeks
