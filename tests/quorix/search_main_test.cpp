// The searches end to end: mates found with their distance scores, stalemate as a draw, the
// abort during iteration 1, "no move", and a search without a table.
#include "quorix/support/search_setup.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvane::quorix {
namespace {

    using testing::prepareSearch;

    struct MateRow {
        const char* name;
        Variant variant;
        const char* fen;
        int depthLimit;
        int score;
        const char* move; // display text: the engine playing White sees the board turned
    };

    const MateRow kMates[] = {
        // Ra8#: a1 is display h8 on the turned board, a8 is h1.
        { "mate_in_one_white", Variant::chess, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 3, 14999,
            "h8h1" },
        { "mate_in_one_black", Variant::chess, "r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", 3, 14999,
            "a8a1" },
        { "mate_in_two", Variant::chess, "k7/8/2K5/8/8/8/8/7R w - - 0 1", 5, 14998, nullptr },
        { "mate_in_one_crazyhouse_drop", Variant::crazyhouse, "6rk/6pp/8/8/8/8/8/K7[N] w - - 0 1",
            3, 14999, "N@c2" },
        { "mate_in_one_chess960", Variant::chess960, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 3, 14999,
            "h8h1" },
    };

    class Mates : public ::testing::TestWithParam<MateRow> { };

    TEST_P(Mates, FindsTheMateWithItsDistanceScore)
    {
        const MateRow& row = GetParam();
        auto prepared = prepareSearch(row.variant, row.fen, row.depthLimit);
        auto run = prepared.run();
        EXPECT_EQ(run.score, row.score) << row.name;
        EXPECT_EQ(prepared.engine->lastScore, row.score);
        EXPECT_EQ(run.outcome, EngineOutcome::move);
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
        auto prepared = prepareSearch(Variant::chess, "k7/2Q5/1K6/8/8/8/8/8 w - - 0 1", 4);
        auto run = prepared.run();
        EXPECT_GT(run.score, 14900) << "a mate is available and must be found";
        EXPECT_NE(run.text, "");
    }

    // A node below the root whose side has no legal move: a draw when not in check, a mate when in
    // check. Black (the opponent, even ply) is to move in both positions.
    TEST(SearchMain, NoLegalMoveBelowTheRootIsStalemateOrMate)
    {
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            int expected;
        };
        const Row rows[] = {
            { "stalemate_chess", Variant::chess, "7k/5Q2/6K1/8/8/8/8/8 w - - 0 1", 0 },
            { "stalemate_three_check", Variant::threeCheck, "7k/5Q2/6K1/8/8/8/8/8 w - - 0 1", 0 },
            { "mate_chess", Variant::chess, "7k/6Q1/6K1/8/8/8/8/8 w - - 0 1", -14999 },
            // The only king step left goes next to the other king: still a stalemate.
            { "stalemate_beside_king", Variant::chess, "k7/8/1K1B4/8/8/8/8/8 w - - 0 1", 0 },
        };
        for (const Row& row : rows) {
            auto e = std::make_unique<QuorixEngine>();
            e->setVariant(row.variant);
            ASSERT_TRUE(loadFenPosition(e->pos, row.fen));
            e->keys.fill(7);
            e->iterationDepth = e->rootDepth = 2;
            e->useMoveClock = 0;
            const int marks[65] = {};
            int score = e->searchMain(-30000, 30000, 2, 2, marks,
                computeKey(e->keys, e->pos, 0, e->variant), 0, 0, 0, e->pos.engineHand,
                e->pos.opponentHand, e->pos.enginePawns, e->pos.opponentPawns);
            EXPECT_EQ(score, row.expected) << row.name;
        }
    }

    TEST(SearchMain, AbortDuringIterationOneStillYieldsAMove)
    {
        auto prepared = prepareSearch(Variant::chess,
            "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 10);
        QuorixEngine& e = *prepared.engine;
        int calls = 0;
        e.clockInterval = 20;
        e.progressContext = &calls;
        e.progressObserver = [](QuorixEngine& engine, void* context) {
            int& n = *static_cast<int*>(context);
            // Stop once iteration 1 is under way (after some root moves are searched).
            if (++n == 3)
                engine.abortSearch();
        };
        auto run = prepared.run();
        EXPECT_EQ(run.outcome, EngineOutcome::move);
        EXPECT_EQ(run.text.size(), 4u);
        EXPECT_EQ(e.iterBestCount, 1) << "no second iteration after the abort";
        EXPECT_FALSE(e.aborted()) << "the driver clears the flag at the end";
    }

    TEST(SearchMain, ZeroBudgetNeverStopsIterationOne)
    {
        auto prepared = prepareSearch(Variant::chess,
            "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2);
        prepared.engine->moveBudget = 0;
        auto run = prepared.run();
        EXPECT_EQ(run.outcome, EngineOutcome::move);
        EXPECT_EQ(run.text.size(), 4u);
    }

    TEST(SearchMain, DepthLimitTwoRunsExactlyOneIteration)
    {
        auto prepared = prepareSearch(
            Variant::chess, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2);
        prepared.run();
        EXPECT_EQ(prepared.engine->iterBestCount, 1);
        EXPECT_EQ(prepared.engine->pvLength, 1);
    }

    TEST(SearchMain, DepthLimitOneRunsNothingAndSaysNoMove)
    {
        auto prepared = prepareSearch(
            Variant::chess, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1);
        auto run = prepared.run();
        EXPECT_EQ(run.score, 999);
        EXPECT_EQ(run.outcome, EngineOutcome::noMove);
        EXPECT_EQ(run.text, "");
    }

    TEST(SearchMain, SearchesWithoutATable)
    {
        auto prepared = prepareSearch(Variant::chess, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 3);
        prepared.engine->deleteQuorixHash();
        auto run = prepared.run();
        EXPECT_EQ(run.score, 14999);
        ASSERT_NE(prepared.engine->diagnostic, nullptr);
        EXPECT_STREQ(prepared.engine->diagnostic, "!!!# error, out of memory\n");
    }

    TEST(SearchMain, RefusedTableSizeLeavesNoTable)
    {
        QuorixEngine* e = new QuorixEngine();
        e->setQuorixHash(1);
        ASSERT_TRUE(e->table.allocated());
        EXPECT_EQ(e->table.size(), 131072u);
        e->setQuorixHash(-3);
        EXPECT_FALSE(e->table.allocated());
        delete e;
    }

    TEST(SearchMain, ResignsWhenEveryMoveLosesTheKing)
    {
        // White is mated-in-one whatever it plays, at iteration 3 the root score is -15000.
        auto prepared = prepareSearch(Variant::chess, "7k/8/8/8/8/8/5q2/6rK w - - 0 1", 4);
        auto run = prepared.run();
        EXPECT_EQ(run.outcome, EngineOutcome::resign);
        EXPECT_EQ(run.text, "b8b8");
    }

    TEST(SearchMain, ThreeCheckResignsAfterTheOpponentsThirdCheck)
    {
        auto prepared = prepareSearch(
            Variant::threeCheck, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2);
        prepared.engine->pos.opponentChecks = 3;
        auto run = prepared.run();
        EXPECT_EQ(run.outcome, EngineOutcome::resign);
        EXPECT_EQ(run.text, "b8b8");
    }

    TEST(SearchMain, ThirdCheckAtTheRootWinsWithoutASearch)
    {
        auto prepared = prepareSearch(Variant::threeCheck, "4k3/8/8/8/8/8/8/4K2R w - - 0 1", 3);
        prepared.engine->pos.engineChecks = 2;
        auto run = prepared.run();
        EXPECT_EQ(run.score, 14999);
        EXPECT_EQ(prepared.engine->pos.engineChecks, 2)
            << "the searched line's checks are taken back";
    }

    TEST(SearchMain, PawnToTheLastRowDefaultsToQueen)
    {
        auto prepared = prepareSearch(Variant::chess, "8/P6k/8/8/8/8/8/K7 w - - 0 1", 3);
        auto run = prepared.run();
        EXPECT_EQ(prepared.engine->promotionPiece, 5);
        EXPECT_EQ(run.text, "h2h1");
    }

} // namespace
} // namespace corvane::quorix
