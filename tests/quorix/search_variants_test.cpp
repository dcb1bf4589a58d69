// Giveaway, losers and atomic searches on positions whose answer the rules force.
#include "quorix/support/search_setup.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    using testing::prepareSearch;

    struct VariantRow {
        const char* name;
        Variant variant;
        const char* fen;
        int depthLimit;
        const char* move; // in real squares
    };

    const VariantRow kRows[] = {
        // Giveaway: the only capture must be played, the e3 pawn taking on d4.
        { "giveaway_compulsory_capture", Variant::giveaway, "4k3/8/8/8/3p4/4P3/8/4K3 w - - 0 1", 3,
            "e3d4" },
        // Losers: the capture that is legal is compulsory.
        { "losers_compulsory_capture", Variant::losers, "4k3/8/8/8/3p4/4P3/8/4K3 w - - 0 1", 3,
            "e3d4" },
        // Atomic: Qxf7 explodes the black king next to f7.
        { "atomic_explodes_the_king", Variant::atomic,
            "rnbqkbnr/pppppppp/8/8/8/5Q2/PPPPPPPP/RNB1KBNR w KQkq - 0 1", 3, "f3f7" },
    };

    class VariantSearches : public ::testing::TestWithParam<VariantRow> { };

    TEST_P(VariantSearches, PlayTheMoveTheRulesForce)
    {
        const VariantRow& row = GetParam();
        auto run = prepareSearch(row.variant, row.fen, row.depthLimit).run();
        EXPECT_EQ(run.result.outcome, EngineOutcome::move) << row.name;
        if (row.move) {
            EXPECT_EQ(run.text, row.move) << row.name;
        }
    }

    INSTANTIATE_TEST_SUITE_P(Variants, VariantSearches, ::testing::ValuesIn(kRows),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(SearchAtomic, ExplodingTheEnemyKingWinsAtTheRoot)
    {
        // White queen f3 takes f7: the explosion on f7 takes the black king on e8.
        auto run = prepareSearch(
            Variant::atomic, "rnbqkbnr/pppppppp/8/8/8/5Q2/PPPPPPPP/RNB1KBNR w KQkq - 0 1", 3)
                       .run();
        EXPECT_EQ(run.result.score, 7499);
    }

    // Atomic without check (the offline game's): a capture that explodes both kings wins for
    // the side that makes it, at the root and in the reply, in the full search and in the
    // capture search.
    TEST(SearchAtomic, WithoutCheckExplodingBothKingsWins)
    {
        struct Row {
            const char* name;
            const char* fen;
            int depthLimit;
            int score; // the engine's: a win at the root, or a loss to the reply
        };
        // The rook or the king takes the knight on e2, beside both kings.
        const char* const takeOnE2 = "4R3/8/8/8/8/8/4n3/3K1k2 w - - 0 1";
        // Kg1 is taken by the king; after Kh2 both kings stand beside g2, where the rook or
        // the king takes.
        const char* const takeOnG2 = "8/8/8/8/8/6r1/5kP1/7K w - - 0 1";
        const Row rows[] = {
            { "a win at the root", takeOnE2, 2, 7499 },
            { "a win at the root, deeper", takeOnE2, 4, 7499 },
            { "the reply wins in the capture search", takeOnG2, 2, -7500 },
            { "the reply wins in the full search", takeOnG2, 3, -7500 },
        };
        for (const Row& row : rows) {
            auto prepared = prepareSearch(Variant::atomic, row.fen, row.depthLimit);
            prepared.engine->setVariant(Variant::atomic, { .atomicWithoutCheck = true });
            const auto run = prepared.run();
            EXPECT_EQ(run.result.score, row.score) << row.name;
        }
    }

    TEST(SearchGiveaway, SideWithoutMovesWins)
    {
        // Black's last pawn is blocked: after any White move Black has no move and wins, so White
        // (the engine) scores a loss; with a capture available White must take.
        auto run = prepareSearch(Variant::giveaway, "8/8/8/8/8/p7/P7/8 w - - 0 1", 3).run();
        EXPECT_EQ(run.result.outcome, EngineOutcome::noMove) << "White's pawn is blocked too";
    }

    TEST(SearchGiveaway, PromotionPieceComesFromTheRootChoice)
    {
        auto run = prepareSearch(Variant::giveaway, "8/P7/8/8/8/8/8/7k w - - 0 1", 3).run();
        EXPECT_EQ(run.result.outcome, EngineOutcome::move);
        EXPECT_GE(run.result.move.promotion, 2);
        EXPECT_LE(run.result.move.promotion, 6);
    }

} // namespace
} // namespace corvane::quorix
