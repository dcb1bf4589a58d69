// Every make and unmake checked: incremental keys equal keys computed from scratch, and unmake
// restores board, hands, pawn lists, castle squares, castled flags and check counts exactly.
#include "quorix/fen_position.h"
#include "quorix/perft.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane::quorix {
namespace {

    // `name` becomes the suffix of the test's name, so it has to be unique and use only letters,
    // digits and underscores. `depth` is handed to perft().
    struct ConsistencyRow {
        const char* name;
        Variant variant;
        const char* fen;
        int depth;
    };

    // Both sides can still castle either way here, and several variants share the position to run
    // their own rules over it.
    constexpr const char* kKiwipete
        = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    // Both sides have pawns one step from promotion with enemy knights beside their path: the b7
    // pawn can promote on b8 or by capturing on a8 or c8.
    constexpr const char* kPromotions = "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1";

    // Each row aims at moves that change more than two squares' contents or extra state. In the en
    // passant row, after e2-e4 the capture f4xe3 would take both pawns off the fourth rank and
    // open the b4 rook's line to the king on h4. In the last chess960 row the white king castles
    // to g1, the square its own rook starts on.
    const ConsistencyRow kRows[] = {
        { "chess_kiwipete", Variant::chess, kKiwipete, 3 },
        { "chess_promotions", Variant::chess, kPromotions, 4 },
        { "chess_en_passant", Variant::chess, "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4 },
        { "three_check_kiwipete", Variant::threeCheck, kKiwipete, 3 },
        { "crazyhouse_hands", Variant::crazyhouse,
            "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R[NPbp] w KQkq - 0 1", 3 },
        { "crazyhouse_promoted_captures", Variant::crazyhouse,
            "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N[Qq] b - - 0 1", 3 },
        // A promoted rook that castles stays promoted: its mark moves with it.
        { "crazyhouse_promoted_rook_short_castle", Variant::crazyhouse,
            "4k3/8/8/8/8/8/8/4K2R~ w K - 0 1", 2 },
        { "crazyhouse_promoted_rook_long_castle", Variant::crazyhouse,
            "4k3/8/8/8/8/8/8/R~3K3 w Q - 0 1", 2 },
        { "crazyhouse_promoted_rook_black_castles", Variant::crazyhouse,
            "r3k2r~/8/8/8/8/8/8/4K3 b kq - 0 1", 2 },
        { "chess960_castles", Variant::chess960,
            "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9", 3 },
        { "chess960_king_on_rook_target", Variant::chess960,
            "1r2k1r1/8/8/8/8/8/8/RK4R1 w GAgb - 0 1", 3 },
        { "giveaway_promotions", Variant::giveaway, "8/PPP5/8/8/8/8/5ppp/8 w - - 0 1", 4 },
        { "losers_kiwipete", Variant::losers, kKiwipete, 3 },
        { "atomic_kiwipete", Variant::atomic, kKiwipete, 3 },
    };

    class Consistency : public ::testing::TestWithParam<ConsistencyRow> { };

    TEST_P(Consistency, MakeAndUnmakeKeepKeysAndRestoreEverything)
    {
        const ConsistencyRow& row = GetParam();
        Position pos;
        ASSERT_TRUE(loadFenPosition(pos, row.fen, row.variant));
        // Squares run from 1 to 64, so 65 entries cover the board plus slot 0.
        int before[65];
        std::copy(pos.board, pos.board + 65, before);
        // The per-move checks happen inside perft(), which reports through `inconsistency`; empty
        // means no mismatch. The board comparison below covers the state after the whole walk.
        PerftResult result = perft(pos, row.variant, row.depth, true);
        // Without this, a row for which no moves were generated would pass having checked nothing.
        EXPECT_GT(result.nodes, 0u);
        EXPECT_EQ(result.inconsistency, "") << row.name;
        EXPECT_TRUE(std::equal(before, before + 65, pos.board));
    }

    INSTANTIATE_TEST_SUITE_P(Variants, Consistency, ::testing::ValuesIn(kRows),
        [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvane::quorix
