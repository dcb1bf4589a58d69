#include "seeks/seek_hit_test.h"

#include "seeks/seek_disc.h"
#include "seeks/support/seek_fixtures.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    using testing::announcement;

    // Tablet 740 x 450: a blitz seek at (312, 232), hit radius 11; a bullet seek at (82, 301),
    // hit radius 10.
    class TabletHitTest : public ::testing::Test {
    protected:
        TabletHitTest()
        {
            store_.addSeek(announcement({ "blitz", "1500", "5", "0" }));
            store_.addSeek(announcement({ "bullet", "1000", "1", "0" }));
            geometry_ = seekGraphGeometry(740, 450, store_);
        }

        std::string hit(int x, int y) const
        {
            const auto seek = seekAt(geometry_, store_, x, y);
            return seek ? seek->index() : "";
        }

        session::SeekGraphData store_;
        SeekGraphGeometry geometry_;
    };

    TEST_F(TabletHitTest, PointsOnAndAroundADisc)
    {
        struct Case {
            const char* name;
            int x, y;
            const char* hit;
        };
        const Case cases[] = {
            { "blitz centre", 312, 232, "blitz" },
            { "blitz left edge", 301, 232, "blitz" },
            { "blitz right edge", 323, 232, "blitz" },
            { "left of the disc", 300, 232, "" },
            { "right of the disc", 324, 232, "" },
            { "lower edge", 312, 243, "blitz" },
            // Row 5's band starts below; its slot is empty.
            { "below the disc", 312, 244, "" },
            { "upper edge", 312, 222, "blitz" },
            // In the gap under row 7 the row test gives row 6 but the point lies above its disc.
            { "above the disc", 312, 221, "" },
            { "bullet centre", 82, 301, "bullet" },
            { "bullet left of column 0's disc", 10, 301, "" },
            { "empty slot", 590, 232, "" },
            { "far below the plot", 312, 370 + 2 * 56 + 1, "" },
            { "above the plot", 312, 5, "" },
            { "left of the view", -50, 232, "" },
            { "strip right of the last standard column", 709, 232, "" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(hit(c.x, c.y), c.hit) << c.name;
    }

    // Narrow 195 x 450: blitz from 63 in columns of 9, standard from 132 in columns of 8, discs
    // of 9 in blitz and 5 elsewhere, so the first blitz disc reaches its region's left border. A
    // point on the blitz border counts to standard, where no disc reaches; a point on the
    // standard border is standard, whose first disc starts two points to its right.
    TEST(SeekHitTest, PointsExactlyOnTheRegionBorders)
    {
        session::SeekGraphData store;
        store.addSeek(announcement({ "blitz", "1500", "3", "0" }));
        store.addSeek(announcement({ "standard", "1500", "15", "0" }));
        const auto geometry = seekGraphGeometry(195, 450, store);
        ASSERT_EQ(geometry.blitzBaseX, 63);
        ASSERT_EQ(geometry.standardBaseX, 132);
        const auto discs = seekDiscs(geometry, store);
        ASSERT_EQ(discs.size(), 2u);
        ASSERT_EQ(discs[0].centreX, 63 + 4) << "blitz column 0";
        ASSERT_EQ(discs[1].centreX, 132 + 4) << "standard column 0";
        const int y = discs[0].centreY;
        ASSERT_EQ(discs[1].centreY, y);

        struct Case {
            const char* name;
            int x;
            const char* hit;
        };
        const Case cases[] = {
            { "on the standard border", 132, "" },
            { "first point of the standard disc", 134, "standard" },
            { "on the blitz border", 63, "" },
            { "one right of the blitz border", 64, "blitz" },
        };
        for (const auto& c : cases) {
            const auto seek = seekAt(geometry, store, c.x, y);
            EXPECT_EQ(seek ? seek->index() : "", c.hit) << c.name;
        }
    }

    TEST_F(TabletHitTest, NothingIsHitBeforeTheFirstLayoutOrWithZeroSizes)
    {
        for (const auto& geometry : { SeekGraphGeometry {}, seekGraphGeometry(0, 0, store_),
                 seekGraphGeometry(30, 450, store_) }) {
            for (const auto& [x, y] : { std::pair { 312, 232 }, { 0, 0 }, { 82, 301 }, { 5, 150 } })
                EXPECT_EQ(seekAt(geometry, store_, x, y), nullptr) << x << "," << y;
        }
    }

} // namespace
} // namespace corvane::seeks
