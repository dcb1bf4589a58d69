// The searches allocate nothing: global operator new is counted while fixed-depth searches of
// every variant run.
#include "quorix/support/counted_allocation.h"
#include "quorix/support/search_setup.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    // Each variant gets its own engine, prepared before counting starts, so setup may allocate
    // freely and only the search call lies inside the counted stretch. Anything added between
    // start and stop would be charged to the search.
    TEST(SearchAllocation, FixedDepthSearchesOfEveryVariantAllocateNothing)
    {
        struct Row {
            Variant variant;
            const char* fen;
        };
        const Row rows[] = {
            { Variant::chess,
                "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1" },
            { Variant::chess960,
                "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9" },
            { Variant::crazyhouse,
                "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R[Pp] w KQkq - 0 1" },
            { Variant::threeCheck, "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1" },
            { Variant::atomic, "rnbqkb1r/pppppppp/5n2/8/8/5N2/PPPPPPPP/RNBQKB1R w KQkq - 0 1" },
            { Variant::giveaway, "rnbqkbnr/p1pppppp/8/1p6/8/4P3/PPPP1PPP/RNBQKBNR w - - 0 1" },
            { Variant::losers, "rnbqkbnr/pppp1ppp/8/4p3/3P4/8/PPP1PPPP/RNBQKBNR w KQkq - 0 1" },
        };
        for (const Row& row : rows) {
            auto prepared = testing::prepareSearch(row.variant, row.fen, 5);
            testing::startCountingAllocations();
            const SearchResult result = prepared.engine->search(prepared.limits);
            // Counting stops while this argument is evaluated, before a failure message is built,
            // so the message's own strings are not counted.
            EXPECT_EQ(testing::stopCountingAllocations(), 0) << static_cast<int>(row.variant);
            // A search that returned at once would also allocate nothing; a positive node count
            // shows that the zero above was earned by real work.
            EXPECT_GT(result.nodes, 0);
        }
    }

} // namespace
} // namespace corvane::quorix
