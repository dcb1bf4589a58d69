#include "seeks/seek_hit_test.h"

#include "seeks/support/seek_fixtures.h"
#include "session/support/idiom_guard.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    using platform::DeviceIdiom;
    using session::testing::IdiomGuard;
    using testing::announcement;

    // Tablet 740 x 450: a blitz seek at (312, 232), hit radius 11; a bullet seek at (82, 301),
    // hit radius 10.
    class TabletHitTest : public ::testing::Test {
    protected:
        TabletHitTest()
        {
            store_.addSeek(announcement({ "blitz", "1500", "5", "0" }));
            store_.addSeek(announcement({ "bullet", "1000", "1", "0" }));
            geometry_ = seekGraphGeometry(740, 450, store_, false);
        }

        std::string hit(int x, int y) const
        {
            const auto seek = seekAt(geometry_, store_, x, y);
            return seek ? seek->index() : "";
        }

        IdiomGuard idiom_ { DeviceIdiom::Pad };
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

    TEST_F(TabletHitTest, NothingIsHitBeforeTheFirstLayoutOrWithZeroSizes)
    {
        for (const auto& geometry : { SeekGraphGeometry {}, seekGraphGeometry(0, 0, store_, false),
                 seekGraphGeometry(30, 450, store_, false) }) {
            for (const auto& [x, y] : { std::pair { 312, 232 }, { 0, 0 }, { 82, 301 }, { 5, 150 } })
                EXPECT_EQ(seekAt(geometry, store_, x, y), nullptr) << x << "," << y;
        }
    }

} // namespace
} // namespace corvane::seeks
