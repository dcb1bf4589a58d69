/*
 * Checks how announced seeks become discs on the graph. Each test puts announcements in a store,
 * derives the geometry from the view size and that store, and passes both to seekDiscs. Time
 * control picks the region and column, rating picks the row, and the kind of opponent, variant and
 * rated flag pick the colours and marks. Discs point at seeks owned by the store, so the store
 * must outlive them.
 */
#include "seeks/seek_disc.h"

#include "seeks/support/seek_fixtures.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    using platform::Color;
    using testing::announcement;

    constexpr Color forestGreen { 34, 139, 34 };
    constexpr Color blue { 0, 0, 255 };
    constexpr Color deepPink { 255, 20, 147 };

    TEST(SeekDisc, DiscSitsAtItsColumnCentreAndRow)
    {
        struct Case {
            const char* name;
            int boundsWidth, boundsHeight;
            testing::SeekTerms terms;
            int centreX, centreY, radius;
        };
        // The sums follow the layout: region start, whole columns, then half a column; rows count
        // upwards, so they are subtracted. The blitz disc lands at 172 + 112 + 28 = 312 and 370 -
        // 138 = 232. Halves round down, so a diameter of 23 gives radius 11.
        const Case cases[] = {
            // 740 x 450: blitz column 2 of 56 points from 172, row 6 of 23 points up from 370;
            // blitz discs keep the basic size in landscape.
            { "blitz", 740, 450, { "1", "1500", "5", "0" }, 172 + 112 + 28, 370 - 23 * 6, 23 / 2 },
            // Bullet column 1 of 35 points from 30; other regions draw 3 points smaller.
            { "bullet", 740, 450, { "2", "1000", "1", "0" }, 30 + 35 + 17, 370 - 23 * 3, 20 / 2 },
            { "standard", 740, 450, { "3", "2000", "15", "0" }, 568 + 17, 370 - 23 * 8, 20 / 2 },
            // Portrait 600 x 900: blitz columns of 44 from 144, rows of 54 up from 770,
            // drawWidth 28; blitz discs a fifth larger.
            { "portrait blitz", 600, 900, { "4", "1500", "5", "0" }, 144 + 44 * 2 + 22,
                770 - 54 * 6, (28 + 5) / 2 },
        };
        for (const auto& c : cases) {
            session::SeekGraphData store;
            store.addSeek(announcement(c.terms));
            const auto geometry = seekGraphGeometry(c.boundsWidth, c.boundsHeight, store);
            const auto discs = seekDiscs(geometry, store);
            ASSERT_EQ(discs.size(), 1u) << c.name;
            // Compares addresses, not contents: the disc must refer to the stored seek itself.
            EXPECT_EQ(discs[0].seek, store.seekList().front().get()) << c.name;
            EXPECT_EQ(discs[0].centreX, c.centreX) << c.name;
            EXPECT_EQ(discs[0].centreY, c.centreY) << c.name;
            EXPECT_EQ(discs[0].radius, c.radius) << c.name;
        }
    }

    TEST(SeekDisc, ColoursRingAndUnratedDot)
    {
        struct Case {
            const char* name;
            testing::SeekTerms terms;
            Color color;
            std::optional<Color> ring;
            int innerRadius, dotRadius;
        };
        // Tablet 740 x 450, blitz: diameter 23.
        const Case cases[] = {
            { "rated human chess", { "1", "1500", "5", "0", "0", "", "r" }, forestGreen,
                std::nullopt, 11, 0 },
            { "unrated human crazyhouse", { "1", "1500", "5", "0", "23", "", "u" }, deepPink,
                std::nullopt, 11, 7 },
            { "computer chess", { "1", "1500", "5", "0", "0", "C", "r" }, blue, std::nullopt, 11,
                0 },
            { "unrated computer crazyhouse", { "1", "1500", "5", "0", "23", "C", "u" }, blue,
                deepPink, 5 * 23 / 12, 7 },
        };
        for (const auto& c : cases) {
            session::SeekGraphData store;
            store.addSeek(announcement(c.terms));
            const auto discs = seekDiscs(seekGraphGeometry(740, 450, store), store);
            ASSERT_EQ(discs.size(), 1u) << c.name;
            EXPECT_EQ(discs[0].color, c.color) << c.name;
            EXPECT_EQ(discs[0].ring, c.ring) << c.name;
            EXPECT_EQ(discs[0].innerRadius, c.innerRadius) << c.name;
            EXPECT_EQ(discs[0].dotRadius, c.dotRadius) << c.name;
        }
    }

    TEST(SeekDisc, DiscsSitOnTheLabelOfTheirRatingsRow)
    {
        struct Case {
            const char* rating;
            int label;
        };
        // A row holds about 211 rating points: 2400 shares the row of 2500, 1600 that of 1500.
        const Case cases[] = { { "1000", 1000 }, { "1600", 1500 }, { "2000", 2000 },
            { "2400", 2500 }, { "2500", 2500 } };
        for (const Case& c : cases) {
            session::SeekGraphData store;
            store.addSeek(announcement({ "1", c.rating, "5", "0" }));
            const auto g = seekGraphGeometry(740, 450, store);
            const auto discs = seekDiscs(g, store);
            ASSERT_EQ(discs.size(), 1u) << c.rating;
            // Disc and label must come from the same row calculation. If only one of them changed,
            // discs would drift away from the ratings printed beside them.
            EXPECT_EQ(discs[0].centreY, ratingLabelY(g, store, c.label)) << c.rating;
        }
    }

    TEST(SeekDisc, DrawingOrderIsBulletBlitzStandardBySlot)
    {
        // Added in nearly the reverse of the expected order, so a list that merely kept arrival
        // order would fail. Within blitz the 1000 seek comes before the 2000 one.
        session::SeekGraphData store;
        store.addSeek(announcement({ "std", "1500", "30", "0" }));
        store.addSeek(announcement({ "blitz-high", "2000", "5", "0" }));
        store.addSeek(announcement({ "blitz-low", "1000", "5", "0" }));
        store.addSeek(announcement({ "bullet", "1500", "1", "0" }));
        std::vector<std::string> order;
        // The geometry is a temporary that is gone once the loop starts, so a disc must hold its
        // own numbers.
        for (const auto& disc : seekDiscs(seekGraphGeometry(740, 450, store), store))
            order.push_back(disc.seek->index());
        EXPECT_EQ(order, (std::vector<std::string> { "bullet", "blitz-low", "blitz-high", "std" }));
    }

    TEST(SeekDisc, NothingIsDrawnWithoutRoom)
    {
        session::SeekGraphData store;
        // The store holds a seek, so an empty result can only come from the geometry. Both a
        // default geometry and one made from a 0 by 0 view must be accepted.
        store.addSeek(announcement({ "1" }));
        EXPECT_TRUE(seekDiscs(SeekGraphGeometry {}, store).empty());
        EXPECT_TRUE(seekDiscs(seekGraphGeometry(0, 0, store), store).empty());
    }

} // namespace
} // namespace corvane::seeks
