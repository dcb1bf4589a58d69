/*
 * Exercises the store that places announced seeks on three grids, one each for bullet, blitz and
 * standard. The estimated duration picks the grid and column and the rating picks the starting
 * row, with slot = row * width + column. A taken slot sends the new seek along a search path,
 * after which its column is sorted by rating, so adding one seek can move others. The seek list
 * and the grids share the same objects, and expectConsistent checks that the two views agree.
 * Listeners are told once for each change and are registered by pointer.
 */
#include "session/seek_graph_data.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::session {
namespace {

    // Fills the fields that the store tests depend on and leaves the rest at their defaults.
    // ratingType stays "Blitz" even for bullet and standard cases, because the class comes from
    // time and inc.
    SeekAnnouncement seekOf(const std::string& index, const std::string& rating,
        const std::string& time, const std::string& inc)
    {
        SeekAnnouncement seek;
        seek.index = index;
        seek.name = "player" + index;
        seek.rating = rating;
        seek.provisional = "2";
        seek.wild = "0";
        seek.ratingType = "Blitz";
        seek.time = time;
        seek.inc = inc;
        seek.rated = "r";
        return seek;
    }

    // Every record in a grid sits in the slot it names and is in the seek list; the top row is
    // empty.
    void expectConsistent(const SeekGraphData& store)
    {
        // The ASSERT below leaves only this helper, not the calling test, and it requires a
        // function that returns void.
        for (int timeClass : { Bullet, Blitz, Standard }) {
            const SeekGrid& grid = store.gridOf(timeClass);
            const int width = store.widthOf(timeClass);
            // The grid has one row more than height() for the top row that stays empty: blitz has
            // 7 * (13 + 1) = 98 slots.
            ASSERT_EQ(grid.size(), static_cast<std::size_t>(width * (store.height() + 1)));
            for (std::size_t slot = 0; slot < grid.size(); ++slot) {
                if (!grid[slot])
                    continue;
                EXPECT_EQ(grid[slot]->gridSpot(), static_cast<int>(slot));
                EXPECT_EQ(grid[slot]->eTimeType(), timeClass);
                EXPECT_LT(static_cast<int>(slot), width * store.height()) << "top row used";
                bool listed = false;
                // Compares pointers, so the list has to hold the very object in the slot. An equal
                // copy would fail.
                for (const auto& seek : store.seekList())
                    listed = listed || seek == grid[slot];
                EXPECT_TRUE(listed) << "slot " << slot;
            }
        }
        // A placed seek still holds its slot: no later seek took it.
        for (const auto& seek : store.seekList()) {
            // A seek that found no slot stays listed with kNoSpot, which must not be used as an
            // index into the grid.
            if (seek->gridSpot() == kNoSpot)
                continue;
            EXPECT_EQ(store.gridOf(seek->eTimeType())[seek->gridSpot()], seek) << seek->index();
        }
    }

    // Counts notifications, so a test can tell one redraw from several and see when there was
    // none.
    struct CountingListener : SeekGraphListener {
        int changes = 0;
        void seekGraphChanged() override { ++changes; }
    };

    TEST(SeekGraphData, GridSizesAreFixed)
    {
        const SeekGraphData store;
        EXPECT_EQ(store.bulletW(), 4);
        EXPECT_EQ(store.blitzW(), 7);
        EXPECT_EQ(store.standardW(), 4);
        EXPECT_EQ(store.height(), 13);
        EXPECT_EQ(store.blitzGrid().size(), static_cast<std::size_t>(7 * 14));
        EXPECT_TRUE(store.seekList().empty());
        expectConsistent(store);
    }

    TEST(SeekGraphData, RatingDecidesTheRow)
    {
        // The expected rows fit rating * 13 / 2750, rounded down, minus 1, then held between 1 and
        // 12. For 1500 that is 7.09, so 7 - 1 = 6. The step from row 1 to row 2 falls between 634
        // (2.997) and 635 (3.002). Text without a number is treated like rating 0, and a number
        // too large for 32 bits ends in the highest usable row.
        struct Case {
            const char* name;
            const char* rating;
            int row;
        };
        const Case cases[] = {
            { "1000", "1000", 3 },
            { "1500", "1500", 6 },
            { "2000", "2000", 8 },
            { "2500", "2500", 10 },
            { "2750", "2750", 12 },
            { "3500 is held below the top row", "3500", 12 },
            { "634 is still row 1", "634", 1 },
            { "635 is row 2", "635", 2 },
            { "rating 0", "0", 1 },
            { "negative rating", "-400", 1 },
            { "no number", "----", 1 },
            { "huge number", "99999999999", 12 },
        };
        for (const auto& c : cases) {
            // A new store for each case keeps earlier seeks from occupying the slot and shifting
            // the result.
            SeekGraphData store;
            store.addSeek(seekOf("1", c.rating, "15", "0")); // standard column 0
            // Guards the front() call below, which is undefined on an empty list.
            ASSERT_EQ(store.seekList().size(), 1u) << c.name;
            const auto& seek = store.seekList().front();
            EXPECT_EQ(seek->gridSpot() % store.standardW(), 0) << c.name;
            EXPECT_EQ(seek->gridSpot() / store.standardW(), c.row) << c.name;
            EXPECT_EQ(store.standardGrid()[seek->gridSpot()], seek) << c.name;
        }
    }

    TEST(SeekGraphData, DurationDecidesTheColumn)
    {
        // Duration is time plus two thirds of inc: "0 4" gives 2.67, the last bullet column, and
        // "3 2" gives 4.33, blitz column 1. Blitz starts at 3 and standard at 15. The absurd
        // inputs are at the limits of a 32-bit integer, where an integer sum would overflow, and
        // they must still end in an outer column.
        struct Case {
            const char* name;
            const char* time;
            const char* inc;
            int timeClass;
            int column;
        };
        const Case cases[] = {
            { "1 0 bullet", "1", "0", Bullet, 1 },
            { "0 0 bullet", "0", "0", Bullet, 1 },
            { "2 0 bullet", "2", "0", Bullet, 2 },
            { "0 4 bullet", "0", "4", Bullet, 3 },
            { "3 0 blitz", "3", "0", Blitz, 0 },
            { "3 2 blitz", "3", "2", Blitz, 1 },
            { "5 0 blitz", "5", "0", Blitz, 2 },
            { "5 2 blitz", "5", "2", Blitz, 3 },
            { "10 0 blitz", "10", "0", Blitz, 4 },
            { "11 0 blitz", "11", "0", Blitz, 4 },
            { "12 0 blitz", "12", "0", Blitz, 5 },
            { "13 0 blitz", "13", "0", Blitz, 6 },
            { "14 1 blitz", "14", "1", Blitz, 6 },
            { "15 0 standard", "15", "0", Standard, 0 },
            { "20 0 standard", "20", "0", Standard, 1 },
            { "27 0 standard", "27", "0", Standard, 2 },
            { "45 0 standard", "45", "0", Standard, 3 },
            { "absurd time", "2147483647", "2147483647", Standard, 3 },
            { "absurd negative time", "-2147483648", "-2147483648", Bullet, 0 },
        };
        for (const auto& c : cases) {
            SeekGraphData store;
            store.addSeek(seekOf("1", "1500", c.time, c.inc));
            const auto& seek = store.seekList().front();
            ASSERT_EQ(seek->eTimeType(), c.timeClass) << c.name;
            // The remainder removes the row: blitz "5 0" at 1500 sits in slot 6 * 7 + 2 = 44, and
            // 44 % 7 = 2.
            EXPECT_EQ(seek->gridSpot() % store.widthOf(c.timeClass), c.column) << c.name;
            EXPECT_EQ(store.gridOf(c.timeClass)[seek->gridSpot()], seek) << c.name;
        }
    }

    // Gives each test its own store. Listeners declared inside a test die before this member does,
    // so a test unregisters them before it ends.
    class SeekGraphDataTest : public ::testing::Test {
    protected:
        SeekGraphData store_;

        // The (column, row) of a seek, by index.
        std::pair<int, int> placeOf(const std::string& index, int timeClass = Blitz) const
        {
            // timeClass has to be the seek's own class, since the width is what splits the slot.
            // Slot 21 is column 1, row 5 with bullet's width of 4, but column 0, row 3 with
            // blitz's width of 7.
            for (const auto& seek : store_.seekList()) {
                if (seek->index() == index) {
                    const int width = store_.widthOf(timeClass);
                    return { seek->gridSpot() % width, seek->gridSpot() / width };
                }
            }
            // ADD_FAILURE records the failure and carries on. The fatal FAIL would not compile in
            // a function that returns a value.
            ADD_FAILURE() << "no seek " << index;
            return { -1, -1 };
        }
    };

    // Blitz 5 0 is column 2 of seven; ratings 1481 to 1692 all start in row 6.
    TEST_F(SeekGraphDataTest, CollisionsGoUpForHigherRatingsAndDownOtherwise)
    {
        store_.addSeek(seekOf("a", "1600", "5", "0"));
        store_.addSeek(seekOf("higher", "1650", "5", "0"));
        store_.addSeek(seekOf("equal", "1600", "5", "0"));
        store_.addSeek(seekOf("lower", "1550", "5", "0"));
        EXPECT_EQ(placeOf("a"), std::make_pair(2, 6));
        EXPECT_EQ(placeOf("higher"), std::make_pair(2, 7));
        // An equal rating counts as not higher, so this seek goes down from row 6 to row 5.
        EXPECT_EQ(placeOf("equal"), std::make_pair(2, 5));
        // "lower" finds "a" (1600) in row 6, goes down to row 4, and the column is re-ordered.
        EXPECT_EQ(placeOf("lower"), std::make_pair(2, 4));
        expectConsistent(store_);
    }

    TEST_F(SeekGraphDataTest, ColumnIsReorderedByRatingAfterPlacement)
    {
        store_.addSeek(seekOf("a", "1500", "5", "0"));
        store_.addSeek(seekOf("b", "1680", "5", "0")); // above a, row 7
        store_.addSeek(seekOf("c", "1690", "5", "0")); // row 8
        // 1520 beats the 1500 in row 6, so the search goes up past rows 7 and 8. Sorting then
        // deals the four seeks out again over the occupied rows 6 to 9, which changes the slots of
        // b and c as well.
        store_.addSeek(seekOf("d", "1520", "5", "0")); // lands in row 9, then sorts below b and c
        EXPECT_EQ(placeOf("a"), std::make_pair(2, 6));
        EXPECT_EQ(placeOf("d"), std::make_pair(2, 7));
        EXPECT_EQ(placeOf("b"), std::make_pair(2, 8));
        EXPECT_EQ(placeOf("c"), std::make_pair(2, 9));
        expectConsistent(store_);
    }

    TEST_F(SeekGraphDataTest, HigherRatingWithNoRoomAboveGoesBelowAndSorts)
    {
        store_.addSeek(seekOf("a", "2800", "5", "0")); // top usable row
        // Both ratings start in row 12. Row 13 is reserved, so b first drops to row 11, and the
        // sort then swaps it with a.
        store_.addSeek(seekOf("b", "2900", "5", "0"));
        EXPECT_EQ(placeOf("a"), std::make_pair(2, 11));
        EXPECT_EQ(placeOf("b"), std::make_pair(2, 12));
        expectConsistent(store_);
    }

    TEST_F(SeekGraphDataTest, FullColumnPathContinuesInTheNextColumn)
    {
        // Rating 0 starts in row 1; the second goes down to row 0; the third finds no room in its
        // column and continues in column 3, one row above its starting row.
        store_.addSeek(seekOf("a", "0", "5", "0"));
        store_.addSeek(seekOf("b", "0", "5", "0"));
        // From slot 1 * 7 + 2 = 9, the continuation is one row up and one column on: 9 + 7 + 1 =
        // 17, which is column 3, row 2.
        store_.addSeek(seekOf("c", "0", "5", "0"));
        store_.addSeek(seekOf("d", "0", "5", "0"));
        EXPECT_EQ(placeOf("a"), std::make_pair(2, 1));
        EXPECT_EQ(placeOf("b"), std::make_pair(2, 0));
        EXPECT_EQ(placeOf("c"), std::make_pair(3, 2));
        EXPECT_EQ(placeOf("d"), std::make_pair(3, 3));
        expectConsistent(store_);
    }

    TEST_F(SeekGraphDataTest, LastColumnWrapsIntoTheFirstColumnOfTheNextRow)
    {
        // Blitz 13 0 is the last column (6).
        store_.addSeek(seekOf("a", "0", "13", "0"));
        store_.addSeek(seekOf("b", "0", "13", "0"));
        // The same step of width + 1 applies here: the start is 1 * 7 + 6 = 13, and 13 + 8 = 21 is
        // column 0, row 3. The column overflow is carried into the row.
        store_.addSeek(seekOf("c", "0", "13", "0"));
        EXPECT_EQ(placeOf("a"), std::make_pair(6, 1));
        EXPECT_EQ(placeOf("b"), std::make_pair(6, 0));
        EXPECT_EQ(placeOf("c"), std::make_pair(0, 3));
        expectConsistent(store_);
    }

    TEST_F(SeekGraphDataTest, SeekWithNoFreeSlotStaysListedOffTheGraph)
    {
        // Bullet 1 0 at rating 0 starts in column 1 row 1 of four columns. Its search paths
        // reach column 1 row 0 and column 2 rows 0 and 2-12: 14 slots. The 15th seek takes the
        // empty slot 0; the later ones find no slot and never take another seek's.
        for (int i = 1; i <= 17; ++i)
            store_.addSeek(seekOf(std::to_string(i), "0", "1", "0"));
        ASSERT_EQ(store_.seekList().size(), 17u);
        EXPECT_EQ(store_.bulletGrid()[0]->index(), "15");
        EXPECT_EQ(store_.seek("16")->gridSpot(), kNoSpot);
        EXPECT_EQ(store_.seek("17")->gridSpot(), kNoSpot);
        expectConsistent(store_);

        // Seek 17 holds no slot, so its removal may shorten the list but must not touch a grid.
        store_.removeSeek("17");
        EXPECT_EQ(store_.seekList().size(), 16u);
        ASSERT_NE(store_.bulletGrid()[0], nullptr) << "another seek's slot was emptied";
        EXPECT_EQ(store_.bulletGrid()[0]->index(), "15");

        // Freeing slot 0 does not bring in seek 16, which is still listed without a slot.
        // Placement happens when a seek is added, not when room appears.
        store_.removeSeek("15");
        EXPECT_EQ(store_.bulletGrid()[0], nullptr);
        expectConsistent(store_);
    }

    TEST_F(SeekGraphDataTest, ReannouncedIndexReplacesTheOldRecord)
    {
        CountingListener listener;
        store_.addListener(&listener);
        store_.addSeek(seekOf("7", "1500", "5", "0"));
        // Saved now because the record is replaced below, and its old slot is needed to check that
        // it was cleared.
        const int oldSpot = store_.seekList().front()->gridSpot();
        store_.addSeek(seekOf("8", "1800", "15", "0"));
        // Reusing index 7 replaces the record and moves it from blitz to bullet. Removal and
        // insertion together count as one change, so the total is 3 and not 4.
        store_.addSeek(seekOf("7", "1400", "1", "0"));
        EXPECT_EQ(listener.changes, 3);
        ASSERT_EQ(store_.seekList().size(), 2u);
        EXPECT_EQ(store_.blitzGrid()[oldSpot], nullptr) << "the old terms left the graph";
        EXPECT_EQ(placeOf("7", Bullet), std::make_pair(1, 5));
        expectConsistent(store_);

        store_.removeSeek("7");
        EXPECT_EQ(listener.changes, 4);
        ASSERT_EQ(store_.seekList().size(), 1u);
        EXPECT_EQ(store_.seekList().front()->index(), "8");
        EXPECT_EQ(store_.seek("7"), nullptr);
        // seek() returns a plain pointer to the object that the list holds, not a copy.
        EXPECT_EQ(store_.seek("8"), store_.seekList().front().get());
        for (const auto& slot : store_.bulletGrid())
            EXPECT_EQ(slot, nullptr);

        // Neither an unknown index nor an empty one matches a record, so both calls leave the list
        // alone and notify nobody.
        store_.removeSeek("99");
        store_.removeSeek("");
        EXPECT_EQ(store_.seekList().size(), 1u);
        EXPECT_EQ(listener.changes, 4) << "nothing removed, nothing to redraw";
        expectConsistent(store_);
        // The listener is a local that is destroyed before the store, so its pointer must not stay
        // registered.
        store_.removeListener(&listener);
    }

    TEST_F(SeekGraphDataTest, EveryListenerIsToldUntilItLeaves)
    {
        CountingListener first;
        CountingListener second;
        store_.addListener(&first);
        store_.addListener(&second);
        store_.addListener(&second);
        store_.addSeek(seekOf("1", "1500", "5", "0"));
        EXPECT_EQ(first.changes, 1);
        EXPECT_EQ(second.changes, 1) << "a listener added twice is told once";

        store_.removeListener(&first);
        store_.removeSeek("1");
        EXPECT_EQ(first.changes, 1);
        EXPECT_EQ(second.changes, 2);

        // A listener that removes another while it is told: the removed one is not told.
        struct Remover : SeekGraphListener {
            SeekGraphData* store = nullptr;
            SeekGraphListener* other = nullptr;
            void seekGraphChanged() override { store->removeListener(other); }
        } remover;
        remover.store = &store_;
        remover.other = &second;
        // Taking second out and adding it again after remover puts remover first in line. In the
        // other order, second would be told before it could be removed.
        store_.removeListener(&second);
        store_.addListener(&remover);
        store_.addListener(&second);
        store_.resetToStartCondition();
        EXPECT_EQ(second.changes, 2);
        store_.removeListener(&remover);
    }

    TEST_F(SeekGraphDataTest, ResetEmptiesEveryGridAndTheList)
    {
        store_.addSeek(seekOf("1", "1500", "1", "0"));
        store_.addSeek(seekOf("2", "1500", "5", "0"));
        store_.addSeek(seekOf("3", "1500", "30", "0"));
        CountingListener listener;
        // Registered after the three seeks, so the count covers the reset alone: one notification
        // for the whole reset, not one per grid or seek.
        store_.addListener(&listener);
        store_.resetToStartCondition();
        store_.removeListener(&listener);
        EXPECT_EQ(listener.changes, 1);
        EXPECT_TRUE(store_.seekList().empty());
        for (int timeClass : { Bullet, Blitz, Standard }) {
            const SeekGrid& grid = store_.gridOf(timeClass);
            EXPECT_EQ(grid.size(), static_cast<std::size_t>(store_.widthOf(timeClass) * 14));
            for (const auto& slot : grid)
                EXPECT_EQ(slot, nullptr);
        }
        EXPECT_EQ(store_.seek("1"), nullptr) << "no index outlives the reset";

        // After a reconnect the server announces its seeks again under their old indexes.
        store_.addSeek(seekOf("2", "1600", "5", "0"));
        ASSERT_EQ(store_.seekList().size(), 1u);
        EXPECT_EQ(store_.seek("2"), store_.seekList().front().get());
        expectConsistent(store_);
        store_.removeSeek("2");
        EXPECT_TRUE(store_.seekList().empty());
        EXPECT_EQ(store_.placedSeeks().size(), 0u);
    }

    TEST_F(SeekGraphDataTest, GetSpotRejectsUnknownClassesAndSlotsOutsideTheGrid)
    {
        // The arguments are column, row, time class and rating. A class other than the three known
        // ones gives kNoSpot at once, with no fallback slot.
        EXPECT_EQ(store_.getSpot(1, 1, 3, 1500), kNoSpot);
        EXPECT_EQ(store_.getSpot(1, 1, -1, 1500), kNoSpot);
        // Row 40 would be slot 40 * 7 + 2 = 282, past the 98 slots, and column -3 gives a negative
        // slot. Both fall back to slot 0 while it is free. The valid call gives 5 * 7 + 2 = 37.
        EXPECT_EQ(store_.getSpot(2, 40, Blitz, 1500), 0);
        EXPECT_EQ(store_.getSpot(-3, 0, Blitz, 1500), 0);
        EXPECT_EQ(store_.getSpot(2, 5, Blitz, 1500), 37);

        // Blitz 3 0 at rating 0: the first starts in row 1, the second goes down to slot 0.
        store_.addSeek(seekOf("a", "0", "3", "0"));
        store_.addSeek(seekOf("b", "0", "3", "0"));
        ASSERT_NE(store_.blitzGrid()[0], nullptr);
        EXPECT_EQ(store_.getSpot(2, 40, Blitz, 1500), kNoSpot) << "slot 0 is taken";
    }

    TEST(SeekGraphData, HeightOfARatingLabel)
    {
        // The same scale as for placing seeks but without the lower limit: rating 0 gives 0 - 1 =
        // -1, where a seek would be held in row 1.
        struct Case {
            const char* name;
            int rating;
            int row;
        };
        const Case cases[] = {
            { "1500", 1500, 6 },
            { "0", 0, -1 },
            { "2750", 2750, 12 },
            { "1000", 1000, 3 },
        };
        for (const auto& c : cases)
            EXPECT_EQ(SeekGraphData().getHeightAt(c.rating), c.row) << c.name;
    }

} // namespace
} // namespace corvane::session
