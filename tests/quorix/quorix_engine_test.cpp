// The engine's face: levels and limits, progress reports, stops (from another thread, and before
// the search starts), forced moves, the clock in the first iteration, instances searching at
// once, the table at the start of a search, positions and book moves.
#include "quorix/quorix_engine.h"
#include "quorix/support/search_setup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace corvane::quorix {
namespace {

    constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    constexpr const char* kKiwipete
        = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

    using testing::engineFor;

    TEST(QuorixEngine, ProgressReportsEachIterationThatCounts)
    {
        auto engine = engineFor(Variant::chess, kKiwipete);
        std::vector<SearchProgress> reports;
        const SearchResult result = engine->search(SearchLimits::toDepth(4),
            [&reports](const SearchProgress& p) { reports.push_back(p); });
        ASSERT_EQ(reports.size(), 4u);
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].depth, static_cast<int>(i) + 1);
            EXPECT_GE(reports[i].pvLength, 1);
            if (i > 0) {
                EXPECT_GE(reports[i].nodes, reports[i - 1].nodes);
            }
        }
        EXPECT_EQ(result.outcome, EngineOutcome::move);
        EXPECT_EQ(result.last.depth, 4);
        EXPECT_EQ(result.last.score, reports.back().score);
        EXPECT_EQ(result.last.pv[0].from, result.move.from) << "the line starts with the move";
        EXPECT_EQ(result.last.pv[0].to, result.move.to);
    }

    TEST(QuorixEngine, LevelGivesTheLimits)
    {
        auto engine = engineFor(Variant::chess, kStart);
        engine->setLevel(LevelRequest { 1 }); // one iteration
        int reports = 0;
        engine->search([&reports](const SearchProgress&) { ++reports; });
        EXPECT_EQ(reports, 1);
    }

    // Sixty-two queens and two kings: every capture has a long exchange behind it, and the
    // exchange's cost must not grow with it, or the search would not come back to its stop.
    constexpr const char* kQueens
        = "qqqqqqqk/qqqqqqqq/qqqqqqqq/qqqqqqqq/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/KQQQQQQQ w - - 0 1";

    TEST(QuorixEngine, StopFromAnotherThreadEndsAnOpenEndedSearch)
    {
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            // The queens' first iteration is long: the stop comes in the middle of it.
            bool waitForAnIteration;
        };
        const Row rows[] = {
            { "start", Variant::chess, kStart, true },
            { "chess_queens", Variant::chess, kQueens, false },
            { "chess960_queens", Variant::chess960, kQueens, false },
            { "three_check_queens", Variant::threeCheck, kQueens, false },
            { "crazyhouse_queens", Variant::crazyhouse, kQueens, false },
        };
        for (const Row& row : rows) {
            auto engine = engineFor(row.variant, row.fen);
            std::atomic<int> iterations { 0 };
            SearchResult result;
            const SearchTicket ticket = engine->reserveSearch();
            std::thread searching([&] {
                result = engine->search(ticket, SearchLimits::untilStopped(),
                    [&iterations](const SearchProgress&) { ++iterations; });
            });
            if (row.waitForAnIteration) {
                while (iterations.load() < 1)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            engine->stop(ticket);
            searching.join();
            EXPECT_LT(result.last.depth, kMaxDepthLimit - 1) << row.name;
            if (row.waitForAnIteration) {
                EXPECT_EQ(result.outcome, EngineOutcome::move) << row.name;
                EXPECT_GE(result.last.depth, 1) << row.name;
            }
        }
    }

    // A stop addressed to a search that has not started yet (queued behind another, or not yet
    // begun) holds until that search runs, which then runs no iteration; the search numbered
    // after it runs on.
    TEST(QuorixEngine, StopSentBeforeTheSearchStartsEndsItBeforeItsFirstIteration)
    {
        auto engine = engineFor(Variant::chess, kKiwipete);
        const SearchTicket stale = engine->reserveSearch();
        const SearchTicket next = engine->reserveSearch();
        engine->stop(stale);
        int iterations = 0;
        auto count = [&iterations](const SearchProgress&) { ++iterations; };
        const SearchResult stopped = engine->search(stale, SearchLimits::untilStopped(), count);
        EXPECT_EQ(iterations, 0);
        EXPECT_EQ(stopped.nodes, 0);
        EXPECT_EQ(stopped.last.depth, 0);
        EXPECT_EQ(stopped.outcome, EngineOutcome::noMove);
        engine->stop(stale); // too late: that search is over
        const SearchResult ran = engine->search(next, SearchLimits::toDepth(3), count);
        EXPECT_EQ(iterations, 3);
        EXPECT_EQ(ran.last.depth, 3);
        EXPECT_EQ(ran.outcome, EngineOutcome::move);
    }

    // Against the clock (here "40 moves in 60 minutes", 87.8 s a move) a forced move is played
    // without a search; a fixed-depth search, as an analysis runs, still searches it.
    TEST(QuorixEngine, SingleLegalMoveIsAnsweredWithoutASearch)
    {
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            const char* move;
        };
        const Row rows[] = {
            { "chess_king_takes", Variant::chess, "k7/8/8/8/8/8/1q6/K7 w - - 0 1", "a1b2" },
            { "chess960", Variant::chess960, "k7/8/8/8/8/8/1q6/K7 w - - 0 1", "a1b2" },
            { "crazyhouse_no_drop_helps", Variant::crazyhouse, "k7/8/8/8/8/8/1q6/K7[p] w - - 0 1",
                "a1b2" },
            { "three_check", Variant::threeCheck, "k7/8/8/8/8/8/1q6/K7 w - - 0 1", "a1b2" },
            { "atomic_block", Variant::atomic, "rr5k/8/8/8/8/8/2N5/K7 w - - 0 1", "c2a3" },
            { "giveaway_only_capture", Variant::giveaway,
                "rnbqkbnr/p1pppppp/8/1p6/8/4P3/PPPP1PPP/RNBQKBNR w - - 0 1", "f1b5" },
            { "losers_only_capture", Variant::losers,
                "rnbqkbnr/pppp1ppp/8/4p3/3P4/8/PPP1PPPP/RNBQKBNR w KQkq - 0 1", "d4e5" },
        };
        for (const Row& row : rows) {
            auto engine = engineFor(row.variant, row.fen);
            engine->setLevel(LevelRequest { 10, 7, 3600, 40 });
            int iterations = 0;
            const SearchResult played
                = engine->search([&iterations](const SearchProgress&) { ++iterations; });
            EXPECT_EQ(iterations, 0) << row.name;
            EXPECT_EQ(played.nodes, 0) << row.name;
            EXPECT_EQ(played.outcome, EngineOutcome::move) << row.name;
            EXPECT_EQ(testing::realText(played.move, engine->engineIsWhite()), row.move)
                << row.name;
            const SearchResult analysed = engine->search(SearchLimits::toDepth(2));
            EXPECT_GT(analysed.nodes, 0) << row.name;
            EXPECT_EQ(analysed.move, played.move) << row.name;
        }
    }

    // Giveaway's forced captures keep their depth, so a first iteration over 16 queens a side
    // would not end by itself: a search out of time stops at its next look at the clock, in
    // iteration 1 too, with a move.
    TEST(QuorixEngine, ClockIsReadFromTheFirstIteration)
    {
        auto engine
            = engineFor(Variant::giveaway, "qqqqqqqq/qqqqqqqq/8/8/8/8/QQQQQQQQ/QQQQQQQQ w - - 0 1");
        const SearchResult result = engine->search(SearchLimits::withBudgetMs(0));
        EXPECT_EQ(result.outcome, EngineOutcome::move);
        EXPECT_LT(result.nodes, 100000);
    }

    TEST(QuorixEngine, InstancesSearchAtOnceOnDifferentThreads)
    {
        struct Job {
            Variant variant;
            const char* fen;
        };
        const Job jobs[] = {
            { Variant::chess, kKiwipete },
            { Variant::crazyhouse,
                "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R[] w KQkq - 0 1" },
            { Variant::atomic, kStart },
            { Variant::losers, kStart },
        };
        std::vector<SearchResult> alone, together(std::size(jobs));
        for (const Job& job : jobs)
            alone.push_back(engineFor(job.variant, job.fen)->search(SearchLimits::toDepth(3)));
        std::vector<std::unique_ptr<QuorixEngine>> engines;
        for (const Job& job : jobs)
            engines.push_back(engineFor(job.variant, job.fen));
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < engines.size(); ++i)
            threads.emplace_back(
                [&, i] { together[i] = engines[i]->search(SearchLimits::toDepth(3)); });
        for (std::thread& t : threads)
            t.join();
        for (std::size_t i = 0; i < alone.size(); ++i) {
            EXPECT_EQ(together[i].nodes, alone[i].nodes) << i;
            EXPECT_EQ(together[i].move, alone[i].move) << i;
            EXPECT_EQ(together[i].score, alone[i].score) << i;
        }
    }

    // A search that finds the table as the last one left it visits fewer nodes than the first;
    // one that starts with an emptied table repeats it exactly.
    TEST(QuorixEngine, TableIsEmptiedForEndgamesAndCrazyhouseOnly)
    {
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            bool emptied;
        };
        const Row rows[] = {
            { "chess_middlegame", Variant::chess, kKiwipete, false },
            { "chess_endgame", Variant::chess, "4k3/pp6/8/8/8/8/PP3R2/4K3 w - - 0 1", true },
            { "crazyhouse", Variant::crazyhouse,
                "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R[] w KQkq - 0 1", true },
            { "giveaway_endgame", Variant::giveaway, "4k3/1p6/8/8/8/8/P7/4K2R w - - 0 1", false },
        };
        for (const Row& row : rows) {
            auto engine = engineFor(row.variant, row.fen);
            const SearchResult first = engine->search(SearchLimits::toDepth(2));
            const SearchResult second = engine->search(SearchLimits::toDepth(2));
            EXPECT_EQ(second.nodes == first.nodes, row.emptied) << row.name;
            EXPECT_EQ(second.move, first.move) << row.name;
        }
    }

    TEST(QuorixEngine, BadFenLeavesThePositionAlone)
    {
        auto engine = engineFor(Variant::chess, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
        EXPECT_FALSE(engine->setPosition("not a position"));
        EXPECT_FALSE(engine->setPosition("8/8/8 w - - 0 1"));
        const SearchResult result = engine->search(SearchLimits::toDepth(2));
        EXPECT_EQ(testing::realText(result.move, engine->engineIsWhite()), "a1a8");
    }

    TEST(QuorixEngine, BookMovesComeFromTheBooksItWasGiven)
    {
        QuorixEngine engine(EngineBooks::load(CORVANE_RESOURCES "/quorix"));
        engine.setSeed(7);
        ASSERT_TRUE(engine.setPosition(kStart));
        auto move = engine.bookMove({});
        ASSERT_TRUE(move);
        const std::string text = testing::realText(*move, true);
        EXPECT_TRUE(text == "e2e4" || text == "d2d4" || text == "c2c4") << text;

        QuorixEngine withoutBooks;
        ASSERT_TRUE(withoutBooks.setPosition(kStart));
        EXPECT_FALSE(withoutBooks.bookMove({}));
    }

} // namespace
} // namespace corvane::quorix
