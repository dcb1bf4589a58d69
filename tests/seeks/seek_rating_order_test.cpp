/*
 * Checks the order in which seeks are walked by rating, whatever region of the graph they are in.
 * The list is built from the store on request, and a position is then looked up in that list by
 * seek index. Seeks that found no slot on the graph are left out.
 */
#include "seeks/seek_rating_order.h"

#include "seeks/support/seek_fixtures.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    using testing::announcement;

    // Reduces the records to their index texts, so that a failed comparison prints readable names.
    std::vector<std::string> indexes(const std::vector<session::SeekRecord>& order)
    {
        std::vector<std::string> result;
        for (const auto& seek : order)
            result.push_back(seek->index());
        return result;
    }

    TEST(SeekRatingOrder, LowestRatingFirstAcrossAllRegions)
    {
        session::SeekGraphData store;
        store.addSeek(announcement({ "a", "1800", "30", "0" }));
        store.addSeek(announcement({ "b", "1200", "5", "0" }));
        store.addSeek(announcement({ "c", "2400", "1", "0" }));
        // Equal ratings: time class first, then slot.
        store.addSeek(announcement({ "d", "1800", "1", "0" }));
        store.addSeek(announcement({ "e", "1800", "5", "0" }));
        store.addSeek(announcement({ "f", "99999999999", "5", "0" })); // saturates, sorts last

        // Three seeks share the rating 1800. They come out as d with 1 minute, e with 5 and a with
        // 30, although a was added first, so the order of arrival doesn't count.
        const auto order = seeksInRatingOrder(store);
        EXPECT_EQ(indexes(order), (std::vector<std::string> { "b", "d", "e", "a", "c", "f" }));
        EXPECT_EQ(positionOf(order, "a"), 3);
        // Positions count from 0, which leaves -1 free to mean not in the list.
        EXPECT_EQ(positionOf(order, "zz"), -1);

        store.removeSeek("d");
        // The list is built again after the removal, and the remaining seeks keep their relative
        // order.
        EXPECT_EQ(indexes(seeksInRatingOrder(store)),
            (std::vector<std::string> { "b", "e", "a", "c", "f" }));
    }

    TEST(SeekRatingOrder, SeeksOffTheGraphAreNotWalked)
    {
        session::SeekGraphData store;
        // 15 bullet seeks at rating 0 fill every slot their search reaches; the 16th stays off.
        for (int i = 1; i <= 16; ++i)
            store.addSeek(announcement({ std::to_string(i), "0", "1", "0" }));
        const auto order = seeksInRatingOrder(store);
        EXPECT_EQ(order.size(), 15u);
        EXPECT_EQ(positionOf(order, "16"), -1);
    }

} // namespace
} // namespace corvane::seeks
