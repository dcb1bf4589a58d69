#include "session/seek_graph_data.h"

#include "session/support/idiom_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::session {
namespace {

    using platform::DeviceIdiom;
    using testing::IdiomGuard;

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
        for (int timeClass : { Bullet, Blitz, Standard }) {
            const SeekGrid& grid = store.gridOf(timeClass);
            const int width = store.widthOf(timeClass);
            ASSERT_EQ(grid.size(), static_cast<std::size_t>(width * (store.height() + 1)));
            for (std::size_t slot = 0; slot < grid.size(); ++slot) {
                if (!grid[slot])
                    continue;
                EXPECT_EQ(grid[slot]->gridSpot(), static_cast<int>(slot));
                EXPECT_EQ(grid[slot]->eTimeType(), timeClass);
                EXPECT_LT(static_cast<int>(slot), width * store.height()) << "top row used";
                bool listed = false;
                for (const auto& seek : store.seekList())
                    listed = listed || seek == grid[slot];
                EXPECT_TRUE(listed) << "slot " << slot;
            }
        }
        // A placed seek still holds its slot: no later seek took it.
        for (const auto& seek : store.seekList()) {
            if (seek->gridSpot() == kNoSpot)
                continue;
            EXPECT_EQ(store.gridOf(seek->eTimeType())[seek->gridSpot()], seek) << seek->index();
        }
    }

    struct CountingListener : SeekGraphListener {
        int changes = 0;
        void seekGraphChanged() override { ++changes; }
    };

    TEST(SeekGraphData, GridSizesFollowTheDeviceIdiom)
    {
        struct Case {
            const char* name;
            DeviceIdiom idiom;
            int bulletW, blitzW, standardW, height;
        };
        const Case cases[] = {
            { "tablet", DeviceIdiom::Pad, 4, 7, 4, 13 },
            { "phone", DeviceIdiom::Phone, 3, 6, 3, 11 },
        };
        for (const auto& c : cases) {
            IdiomGuard idiom(c.idiom);
            const SeekGraphData store;
            EXPECT_EQ(store.bulletW(), c.bulletW) << c.name;
            EXPECT_EQ(store.blitzW(), c.blitzW) << c.name;
            EXPECT_EQ(store.standardW(), c.standardW) << c.name;
            EXPECT_EQ(store.height(), c.height) << c.name;
            EXPECT_EQ(store.blitzGrid().size(), static_cast<std::size_t>(c.blitzW * (c.height + 1)))
                << c.name;
            EXPECT_TRUE(store.seekList().empty()) << c.name;
            expectConsistent(store);
        }
    }

    TEST(SeekGraphData, RatingDecidesTheRow)
    {
        struct Case {
            const char* name;
            DeviceIdiom idiom;
            const char* rating;
            int row;
        };
        const Case cases[] = {
            { "tablet 1000", DeviceIdiom::Pad, "1000", 3 },
            { "tablet 1500", DeviceIdiom::Pad, "1500", 6 },
            { "tablet 2000", DeviceIdiom::Pad, "2000", 8 },
            { "tablet 2500", DeviceIdiom::Pad, "2500", 10 },
            { "tablet 2750", DeviceIdiom::Pad, "2750", 12 },
            { "tablet 3500 is held below the top row", DeviceIdiom::Pad, "3500", 12 },
            { "tablet 634 is still row 1", DeviceIdiom::Pad, "634", 1 },
            { "tablet 635 is row 2", DeviceIdiom::Pad, "635", 2 },
            { "phone 1000", DeviceIdiom::Phone, "1000", 3 },
            { "phone 1500", DeviceIdiom::Phone, "1500", 5 },
            { "phone 2000", DeviceIdiom::Phone, "2000", 7 },
            { "phone 2500", DeviceIdiom::Phone, "2500", 9 },
            { "phone 2750", DeviceIdiom::Phone, "2750", 10 },
            { "phone 749 is still row 1", DeviceIdiom::Phone, "749", 1 },
            { "phone 750 is row 2", DeviceIdiom::Phone, "750", 2 },
            { "rating 0", DeviceIdiom::Phone, "0", 1 },
            { "negative rating", DeviceIdiom::Phone, "-400", 1 },
            { "no number", DeviceIdiom::Phone, "----", 1 },
            { "huge number", DeviceIdiom::Phone, "99999999999", 10 },
        };
        for (const auto& c : cases) {
            IdiomGuard idiom(c.idiom);
            SeekGraphData store;
            store.addSeek(seekOf("1", c.rating, "15", "0")); // standard column 0
            ASSERT_EQ(store.seekList().size(), 1u) << c.name;
            const auto& seek = store.seekList().front();
            EXPECT_EQ(seek->gridSpot() % store.standardW(), 0) << c.name;
            EXPECT_EQ(seek->gridSpot() / store.standardW(), c.row) << c.name;
            EXPECT_EQ(store.standardGrid()[seek->gridSpot()], seek) << c.name;
        }
    }

    TEST(SeekGraphData, DurationDecidesTheColumn)
    {
        struct Case {
            const char* name;
            DeviceIdiom idiom;
            const char* time;
            const char* inc;
            int timeClass;
            int column;
        };
        const Case cases[] = {
            { "1 0 bullet", DeviceIdiom::Phone, "1", "0", Bullet, 1 },
            { "0 0 bullet", DeviceIdiom::Phone, "0", "0", Bullet, 1 },
            { "2 0 bullet phone", DeviceIdiom::Phone, "2", "0", Bullet, 2 },
            { "2 0 bullet tablet", DeviceIdiom::Pad, "2", "0", Bullet, 2 },
            { "0 4 bullet tablet", DeviceIdiom::Pad, "0", "4", Bullet, 3 },
            { "0 4 bullet phone", DeviceIdiom::Phone, "0", "4", Bullet, 2 },
            { "3 0 blitz", DeviceIdiom::Phone, "3", "0", Blitz, 0 },
            { "3 2 blitz", DeviceIdiom::Phone, "3", "2", Blitz, 1 },
            { "5 0 blitz", DeviceIdiom::Phone, "5", "0", Blitz, 2 },
            { "5 2 blitz", DeviceIdiom::Phone, "5", "2", Blitz, 3 },
            { "5 2 blitz tablet", DeviceIdiom::Pad, "5", "2", Blitz, 3 },
            { "10 0 blitz", DeviceIdiom::Phone, "10", "0", Blitz, 4 },
            { "11 0 blitz phone", DeviceIdiom::Phone, "11", "0", Blitz, 4 },
            { "11 0 blitz tablet", DeviceIdiom::Pad, "11", "0", Blitz, 4 },
            { "12 0 blitz phone", DeviceIdiom::Phone, "12", "0", Blitz, 5 },
            { "12 0 blitz tablet", DeviceIdiom::Pad, "12", "0", Blitz, 5 },
            { "13 0 blitz phone", DeviceIdiom::Phone, "13", "0", Blitz, 5 },
            { "13 0 blitz tablet", DeviceIdiom::Pad, "13", "0", Blitz, 6 },
            { "14 1 blitz tablet", DeviceIdiom::Pad, "14", "1", Blitz, 6 },
            { "15 0 standard", DeviceIdiom::Phone, "15", "0", Standard, 0 },
            { "20 0 standard", DeviceIdiom::Phone, "20", "0", Standard, 1 },
            { "27 0 standard", DeviceIdiom::Pad, "27", "0", Standard, 2 },
            { "45 0 standard tablet", DeviceIdiom::Pad, "45", "0", Standard, 3 },
            { "45 0 standard phone", DeviceIdiom::Phone, "45", "0", Standard, 2 },
            { "absurd time", DeviceIdiom::Phone, "2147483647", "2147483647", Standard, 2 },
            { "absurd negative time", DeviceIdiom::Phone, "-2147483648", "-2147483648", Bullet, 0 },
        };
        for (const auto& c : cases) {
            IdiomGuard idiom(c.idiom);
            SeekGraphData store;
            store.addSeek(seekOf("1", "1500", c.time, c.inc));
            const auto& seek = store.seekList().front();
            ASSERT_EQ(seek->eTimeType(), c.timeClass) << c.name;
            EXPECT_EQ(seek->gridSpot() % store.widthOf(c.timeClass), c.column) << c.name;
            EXPECT_EQ(store.gridOf(c.timeClass)[seek->gridSpot()], seek) << c.name;
        }
    }

    class PhoneSeekGraphData : public ::testing::Test {
    protected:
        IdiomGuard idiom_ { DeviceIdiom::Phone };
        SeekGraphData store_;

        // The (column, row) of a seek, by index.
        std::pair<int, int> placeOf(const std::string& index, int timeClass = Blitz) const
        {
            for (const auto& seek : store_.seekList()) {
                if (seek->index() == index) {
                    const int width = store_.widthOf(timeClass);
                    return { seek->gridSpot() % width, seek->gridSpot() / width };
                }
            }
            ADD_FAILURE() << "no seek " << index;
            return { -1, -1 };
        }
    };

    // Blitz 5 0 is column 2 of the phone's six; ratings 1500 to 1749 all start in row 5.
    TEST_F(PhoneSeekGraphData, CollisionsGoUpForHigherRatingsAndDownOtherwise)
    {
        store_.addSeek(seekOf("a", "1600", "5", "0"));
        store_.addSeek(seekOf("higher", "1650", "5", "0"));
        store_.addSeek(seekOf("equal", "1600", "5", "0"));
        store_.addSeek(seekOf("lower", "1550", "5", "0"));
        EXPECT_EQ(placeOf("a"), std::make_pair(2, 5));
        EXPECT_EQ(placeOf("higher"), std::make_pair(2, 6));
        EXPECT_EQ(placeOf("equal"), std::make_pair(2, 4));
        // "lower" finds "a" (1600) in row 5, goes down to row 3, and the column is re-ordered.
        EXPECT_EQ(placeOf("lower"), std::make_pair(2, 3));
        expectConsistent(store_);
    }

    TEST_F(PhoneSeekGraphData, ColumnIsReorderedByRatingAfterPlacement)
    {
        store_.addSeek(seekOf("a", "1500", "5", "0"));
        store_.addSeek(seekOf("b", "1740", "5", "0")); // above a, row 6
        store_.addSeek(seekOf("c", "1745", "5", "0")); // row 7
        store_.addSeek(seekOf("d", "1520", "5", "0")); // lands in row 8, then sorts below b and c
        EXPECT_EQ(placeOf("a"), std::make_pair(2, 5));
        EXPECT_EQ(placeOf("d"), std::make_pair(2, 6));
        EXPECT_EQ(placeOf("b"), std::make_pair(2, 7));
        EXPECT_EQ(placeOf("c"), std::make_pair(2, 8));
        expectConsistent(store_);
    }

    TEST_F(PhoneSeekGraphData, HigherRatingWithNoRoomAboveGoesBelowAndSorts)
    {
        store_.addSeek(seekOf("a", "2800", "5", "0")); // top usable row
        store_.addSeek(seekOf("b", "2900", "5", "0"));
        EXPECT_EQ(placeOf("a"), std::make_pair(2, 9));
        EXPECT_EQ(placeOf("b"), std::make_pair(2, 10));
        expectConsistent(store_);
    }

    TEST_F(PhoneSeekGraphData, FullColumnPathContinuesInTheNextColumn)
    {
        // Rating 0 starts in row 1; the second goes down to row 0; the third finds no room in its
        // column and continues in column 3, one row above its starting row.
        store_.addSeek(seekOf("a", "0", "5", "0"));
        store_.addSeek(seekOf("b", "0", "5", "0"));
        store_.addSeek(seekOf("c", "0", "5", "0"));
        store_.addSeek(seekOf("d", "0", "5", "0"));
        EXPECT_EQ(placeOf("a"), std::make_pair(2, 1));
        EXPECT_EQ(placeOf("b"), std::make_pair(2, 0));
        EXPECT_EQ(placeOf("c"), std::make_pair(3, 2));
        EXPECT_EQ(placeOf("d"), std::make_pair(3, 3));
        expectConsistent(store_);
    }

    TEST_F(PhoneSeekGraphData, LastColumnWrapsIntoTheFirstColumnOfTheNextRow)
    {
        // Blitz 13 0 is the last column (5) on the phone.
        store_.addSeek(seekOf("a", "0", "13", "0"));
        store_.addSeek(seekOf("b", "0", "13", "0"));
        store_.addSeek(seekOf("c", "0", "13", "0"));
        EXPECT_EQ(placeOf("a"), std::make_pair(5, 1));
        EXPECT_EQ(placeOf("b"), std::make_pair(5, 0));
        EXPECT_EQ(placeOf("c"), std::make_pair(0, 3));
        expectConsistent(store_);
    }

    TEST_F(PhoneSeekGraphData, SeekWithNoFreeSlotStaysListedOffTheGraph)
    {
        // Bullet 1 0 at rating 0 starts in column 1 row 1 of three columns. Its search paths
        // reach column 1 row 0 and column 2 rows 0 and 2-10: 12 slots. The 13th seek takes the
        // empty slot 0; the later ones find no slot and never take another seek's.
        for (int i = 1; i <= 15; ++i)
            store_.addSeek(seekOf(std::to_string(i), "0", "1", "0"));
        ASSERT_EQ(store_.seekList().size(), 15u);
        EXPECT_EQ(store_.bulletGrid()[0]->index(), "13");
        EXPECT_EQ(store_.seekList()[13]->gridSpot(), kNoSpot);
        EXPECT_EQ(store_.seekList()[14]->gridSpot(), kNoSpot);
        expectConsistent(store_);

        store_.removeSeek("15");
        EXPECT_EQ(store_.seekList().size(), 14u);
        ASSERT_NE(store_.bulletGrid()[0], nullptr) << "another seek's slot was emptied";
        EXPECT_EQ(store_.bulletGrid()[0]->index(), "13");

        store_.removeSeek("13");
        EXPECT_EQ(store_.bulletGrid()[0], nullptr);
        expectConsistent(store_);
    }

    TEST_F(PhoneSeekGraphData, ReannouncedIndexReplacesTheOldRecord)
    {
        CountingListener listener;
        store_.addListener(&listener);
        store_.addSeek(seekOf("7", "1500", "5", "0"));
        const int oldSpot = store_.seekList().front()->gridSpot();
        store_.addSeek(seekOf("8", "1800", "15", "0"));
        store_.addSeek(seekOf("7", "1400", "1", "0"));
        EXPECT_EQ(listener.changes, 3);
        ASSERT_EQ(store_.seekList().size(), 2u);
        EXPECT_EQ(store_.blitzGrid()[oldSpot], nullptr) << "the old terms left the graph";
        EXPECT_EQ(placeOf("7", Bullet), std::make_pair(1, 4));
        expectConsistent(store_);

        store_.removeSeek("7");
        EXPECT_EQ(listener.changes, 4);
        ASSERT_EQ(store_.seekList().size(), 1u);
        EXPECT_EQ(store_.seekList()[0]->index(), "8");
        for (const auto& slot : store_.bulletGrid())
            EXPECT_EQ(slot, nullptr);

        store_.removeSeek("99");
        store_.removeSeek("");
        EXPECT_EQ(store_.seekList().size(), 1u);
        EXPECT_EQ(listener.changes, 4) << "nothing removed, nothing to redraw";
        expectConsistent(store_);
        store_.removeListener(&listener);
    }

    TEST_F(PhoneSeekGraphData, EveryListenerIsToldUntilItLeaves)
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
        store_.removeListener(&second);
        store_.addListener(&remover);
        store_.addListener(&second);
        store_.resetToStartCondition();
        EXPECT_EQ(second.changes, 2);
        store_.removeListener(&remover);
    }

    TEST_F(PhoneSeekGraphData, ResetEmptiesEveryGridAndTheList)
    {
        store_.addSeek(seekOf("1", "1500", "1", "0"));
        store_.addSeek(seekOf("2", "1500", "5", "0"));
        store_.addSeek(seekOf("3", "1500", "30", "0"));
        CountingListener listener;
        store_.addListener(&listener);
        store_.resetToStartCondition();
        store_.removeListener(&listener);
        EXPECT_EQ(listener.changes, 1);
        EXPECT_TRUE(store_.seekList().empty());
        for (int timeClass : { Bullet, Blitz, Standard }) {
            const SeekGrid& grid = store_.gridOf(timeClass);
            EXPECT_EQ(grid.size(), static_cast<std::size_t>(store_.widthOf(timeClass) * 12));
            for (const auto& slot : grid)
                EXPECT_EQ(slot, nullptr);
        }
    }

    TEST_F(PhoneSeekGraphData, GetSpotRejectsUnknownClassesAndSlotsOutsideTheGrid)
    {
        EXPECT_EQ(store_.getSpot(1, 1, 3, 1500), kNoSpot);
        EXPECT_EQ(store_.getSpot(1, 1, -1, 1500), kNoSpot);
        EXPECT_EQ(store_.getSpot(2, 40, Blitz, 1500), 0);
        EXPECT_EQ(store_.getSpot(-3, 0, Blitz, 1500), 0);
        EXPECT_EQ(store_.getSpot(2, 5, Blitz, 1500), 32);

        // Blitz 3 0 at rating 0: the first starts in row 1, the second goes down to slot 0.
        store_.addSeek(seekOf("a", "0", "3", "0"));
        store_.addSeek(seekOf("b", "0", "3", "0"));
        ASSERT_NE(store_.blitzGrid()[0], nullptr);
        EXPECT_EQ(store_.getSpot(2, 40, Blitz, 1500), kNoSpot) << "slot 0 is taken";
    }

    TEST(SeekGraphData, HeightOfARatingLabel)
    {
        struct Case {
            const char* name;
            DeviceIdiom idiom;
            int rating;
            int row;
        };
        const Case cases[] = {
            { "phone 1500", DeviceIdiom::Phone, 1500, 5 },
            { "phone 0", DeviceIdiom::Phone, 0, -1 },
            { "tablet 2750", DeviceIdiom::Pad, 2750, 12 },
            { "tablet 1000", DeviceIdiom::Pad, 1000, 3 },
        };
        for (const auto& c : cases) {
            IdiomGuard idiom(c.idiom);
            EXPECT_EQ(SeekGraphData().getHeightAt(c.rating), c.row) << c.name;
        }
    }

} // namespace
} // namespace corvane::session
