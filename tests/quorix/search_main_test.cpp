// The main search end to end: mates found with their distance scores, stalemate as a draw, the
// abort during iteration 1, "no move", resignation, and a search without a table.
#include "quorix/fen_position.h"
#include "quorix/rules_adapter.h"
#include "quorix/search.h"
#include "quorix/support/search_setup.h"
#include "rules/position_fen.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    using testing::prepareSearch;

    // A row gives a position, a depth limit and the score expected from the engine's side, which
    // is positive for a Black engine that mates too. The move is null where more than one first
    // move mates equally fast, and then the score alone is checked.
    struct MateRow {
        const char* name;
        Variant variant;
        const char* fen;
        int depthLimit;
        int score;
        const char* move; // in real squares
    };

    // Mate scores are 15000 less the number of moves the mating side needs: 14999 for one, 14998
    // for two. The mate in two names no move because Kb6 (Kb8, Rh8#) and Kc7 (Ka7, Ra1#) are
    // equally quick.
    const MateRow kMates[] = {
        // Ra8#.
        { "mate_in_one_white", Variant::chess, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 3, 14999,
            "a1a8" },
        { "mate_in_one_black", Variant::chess, "r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", 3, 14999,
            "a8a1" },
        { "mate_in_two", Variant::chess, "k7/8/2K5/8/8/8/8/7R w - - 0 1", 5, 14998, nullptr },
        { "mate_in_one_crazyhouse_drop", Variant::crazyhouse, "6rk/6pp/8/8/8/8/8/K7[N] w - - 0 1",
            3, 14999, "N@f7" },
        { "mate_in_one_chess960", Variant::chess960, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 3, 14999,
            "a1a8" },
    };

    class Mates : public ::testing::TestWithParam<MateRow> { };

    TEST_P(Mates, FindsTheMateWithItsDistanceScore)
    {
        const MateRow& row = GetParam();
        auto run = prepareSearch(row.variant, row.fen, row.depthLimit).run();
        EXPECT_EQ(run.result.score, row.score) << row.name;
        // The last progress report must agree with the final result, so a score changed after the
        // last iteration would show here.
        EXPECT_EQ(run.result.last.score, row.score);
        EXPECT_EQ(run.result.outcome, EngineOutcome::move);
        // Comparing a string with a null pointer is undefined, so rows without a fixed move have
        // to skip this.
        if (row.move) {
            EXPECT_EQ(run.text, row.move);
        }
    }

    INSTANTIATE_TEST_SUITE_P(Positions, Mates, ::testing::ValuesIn(kMates),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(SearchMain, StalemateBelowTheRootIsADrawNotAMate)
    {
        // White to move: Qb6 stalemates (a root reply), while two plies deeper a stalemate must
        // score 0 as well; the engine, far ahead, must not prefer a line into stalemate.
        auto run = prepareSearch(Variant::chess, "k7/2Q5/1K6/8/8/8/8/8 w - - 0 1", 4).run();
        // By the 15000 scale this bound admits mates in fewer than 100 moves, while a stalemate's
        // 0 fails it.
        EXPECT_GT(run.result.score, 14900) << "a mate is available and must be found";
        // Qb7 and Qc8 both mate at once, so no particular move is demanded.
        EXPECT_NE(run.text, "");
    }

    // Bd6 leaves Black without a legal move (a8-b8 is attacked, a7 and b7 stand beside the White
    // king), not in check: a draw, which the engine, a bishop and a pawn up, avoids. Scored as a
    // mate it would be chosen.
    TEST(SearchMain, MoveIntoStalemateScoresAsADraw)
    {
        for (Variant variant : { Variant::chess, Variant::threeCheck }) {
            auto run = prepareSearch(variant, "k7/8/1K6/8/8/B7/7P/8 w - - 0 1", 3).run();
            EXPECT_EQ(run.result.outcome, EngineOutcome::move);
            EXPECT_NE(run.text, "a3d6");
            // The two bounds bracket a plain material lead: a draw's 0 falls below the lower one,
            // and a stalemate mistaken for mate would give 14999, above the upper one.
            EXPECT_GT(run.result.score, 100);
            EXPECT_LT(run.result.score, 1000);
        }
    }

    TEST(SearchMain, AbortDuringIterationOneStillYieldsAMove)
    {
        HashTable table;
        Search search(table);
        Position root;
        ASSERT_TRUE(loadFenPosition(
            root, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"));
        // The observer reaches this counter through its context pointer, so it must outlive the
        // run. Testing for exactly 3 makes the observer call stop just once.
        int calls = 0;
        search.setNodeObserver(
            [](Search& s, void* context) {
                // Stop once iteration 1 is under way (after some root moves are searched).
                if (++*static_cast<int*>(context) == 3)
                    s.stop();
            },
            &calls, 20);
        SearchLimits limits;
        // Depth and budget are set generously so that the observer's stop, not a limit, ends the
        // search.
        limits.depthLimit = 10;
        limits.moveBudget = 100000;
        int iterations = 0;
        const SearchResult result = search.run(root, Variant::chess, limits, GameHistory {}, 1000,
            [&iterations](const SearchProgress&) { ++iterations; });
        EXPECT_EQ(result.outcome, EngineOutcome::move);
        // Legality is judged by the rules library on a freshly read position, not on the engine's
        // own board, which the search has been working on.
        EXPECT_TRUE(ruleMoveOf(result.move,
            *rules::readFen(
                "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1")))
            << "a legal move";
        // Zero is allowed as well, since the aborted iteration need not have sent a report.
        EXPECT_LE(iterations, 1) << "no second iteration after the abort";
        EXPECT_LE(result.last.depth, 1);
    }

    TEST(SearchMain, ZeroBudgetStillYieldsAMove)
    {
        auto prepared = prepareSearch(Variant::chess,
            "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2);
        prepared.limits.moveBudget = 0;
        // An infinite search could ignore the budget, so the flag is cleared explicitly for the
        // zero to count.
        prepared.limits.infinite = false;
        auto run = prepared.run();
        EXPECT_EQ(run.result.outcome, EngineOutcome::move);
        // Four characters are a from and a to square, as in "a1a8". White has no pawn one step
        // from promotion here, so the longer "a7a8=Q" form cannot occur.
        EXPECT_EQ(run.text.size(), 4u);
    }

    // The depth limit is exclusive: iterations run while the depth is below it, so a limit of 2
    // completes depth 1 and stops.
    TEST(SearchMain, DepthLimitTwoRunsExactlyOneIteration)
    {
        auto prepared = prepareSearch(
            Variant::chess, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2);
        int iterations = 0;
        auto result = prepared.engine->search(
            prepared.limits, [&iterations](const SearchProgress&) { ++iterations; });
        EXPECT_EQ(iterations, 1);
        EXPECT_EQ(result.last.depth, 1);
    }

    // With the exclusive limit no depth fits below 1. The start position has legal moves, so
    // noMove here means that nothing was searched, not that the game is over; callers must check
    // the outcome before using the move.
    TEST(SearchMain, DepthLimitOneRunsNothingAndSaysNoMove)
    {
        auto run = prepareSearch(
            Variant::chess, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1)
                       .run();
        EXPECT_EQ(run.result.score, 999);
        EXPECT_EQ(run.result.outcome, EngineOutcome::noMove);
        EXPECT_EQ(run.text, "");
    }

    TEST(SearchMain, SearchesWithoutATable)
    {
        auto prepared = prepareSearch(Variant::chess, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 3);
        // The table has to go after preparation and before the run. The search then reports the
        // lack through its diagnostic but must still reach the same mate score as with a table.
        prepared.engine->releaseHashTable();
        auto run = prepared.run();
        EXPECT_EQ(run.result.score, 14999);
        ASSERT_NE(run.result.diagnostic, nullptr);
        EXPECT_STREQ(run.result.diagnostic, "!!!# error, out of memory\n");
    }

    TEST(SearchMain, ThreeCheckResignsAfterTheOpponentsThirdCheck)
    {
        GamePosition position
            = parseFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1").value();
        // The checks already given are set by hand after parsing, as this FEN text carries no
        // check counts.
        position.blackChecks = 3;
        auto run = prepareSearch(Variant::threeCheck, position, 2).run();
        EXPECT_EQ(run.result.outcome, EngineOutcome::resign);
        EXPECT_EQ(run.result.move, kResignMove);
    }

    TEST(SearchMain, ThirdCheckAtTheRootWinsWithoutASearch)
    {
        GamePosition position = parseFen("4k3/8/8/8/8/8/8/4K2R w - - 0 1").value();
        // With two checks counted, Rh8+ gives the third. It is not mate, since the king can step
        // to d7, so 14999 can come only from the check count.
        position.whiteChecks = 2;
        EXPECT_EQ(prepareSearch(Variant::threeCheck, position, 3).run().result.score, 14999);
    }

    TEST(SearchMain, PawnToTheLastRowDefaultsToQueen)
    {
        auto run = prepareSearch(Variant::chess, "8/P6k/8/8/8/8/8/K7 w - - 0 1", 3).run();
        // Promotion code 5 is the queen, as the "=Q" in the move text confirms.
        EXPECT_EQ(run.result.move.promotion, 5);
        EXPECT_EQ(run.text, "a7a8=Q");
    }

} // namespace
} // namespace corvane::quorix
