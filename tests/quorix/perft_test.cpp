// Perft table: legal-move node counts per variant and position, with a divide on failure.
#include "quorix/fen_position.h"
#include "quorix/perft.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace corvane::quorix {
namespace {

    constexpr const char* kKiwipete
        = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

    struct PerftRow {
        const char* name;
        Variant variant;
        const char* fen;
        int depth;
        std::uint64_t expected;
    };

    const PerftRow kRows[] = {
        { "chess_start_d5", Variant::chess, kStart, 5, 4865609 },
        { "crazyhouse_start_d5", Variant::crazyhouse,
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR[] w KQkq - 0 1", 5, 4888832 },
        { "three_check_start_d5", Variant::threeCheck, kStart, 5, 4865609 },
        // One check left for each side ("1+1"): a third check ends the game, so its line has no
        // continuation (the counts without that stop are 197281, 97862, 3821 and 6470).
        { "three_check_last_check_start_d4", Variant::threeCheck,
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 1+1 0 1", 4, 197233 },
        { "three_check_last_check_kiwipete_d3", Variant::threeCheck,
            "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 1+1 0 1", 3, 97848 },
        { "three_check_last_check_white_in_check_d3", Variant::threeCheck,
            "r3r3/pq5k/P2P1p1N/7B/Pp5P/2N2pP1/1nP2P2/4K1R1 w - - 1+1 0 1", 3, 3776 },
        { "three_check_last_check_black_in_check_d3", Variant::threeCheck,
            "1n1k3r/r7/2P1p3/ppP2pp1/3Q2P1/PP1pP3/1bR5/3K4 b - - 1+1 0 1", 3, 6386 },
        { "giveaway_start_d4", Variant::giveaway,
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", 4, 153299 },
        { "losers_start_d4", Variant::losers, kStart, 4, 152955 },
        { "atomic_start_d4", Variant::atomic, kStart, 4, 197326 },
        { "chess_kiwipete_d3", Variant::chess, kKiwipete, 3, 97862 },
        { "crazyhouse_kiwipete_d3", Variant::crazyhouse,
            "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R[] w KQkq - 0 1", 3, 106456 },
        { "chess960_castles_d4", Variant::chess960,
            "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9", 4, 326672 },
        // The engine playing Black sees the board unturned. Depth 2 stays clear of promotions: the
        // engine's generators make a promotion one move (to a queen), where a full perft counts
        // four.
        { "chess_kiwipete_black_d2", Variant::chess,
            "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1", 2, 2053 },
        { "crazyhouse_hands_black_d2", Variant::crazyhouse,
            "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R[Nn] b KQkq - 0 1", 2, 5860 },
        { "chess960_black_d3", Variant::chess960,
            "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR b HFhf - 2 9", 3, 14033 },
        // A loser's king alone has won, and a giveaway side without men: no line goes on.
        { "losers_bare_king_d1", Variant::losers, "4k3/8/8/8/8/8/8/r3K3 w - - 0 1", 1, 0 },
        { "losers_capture_bares_a_king_d1", Variant::losers, "4k3/8/8/8/8/8/3r3P/4K3 w - - 0 1", 1,
            1 },
        { "losers_capture_bares_a_king_d2", Variant::losers, "4k3/8/8/8/8/8/3r3P/4K3 w - - 0 1", 2,
            0 },
        { "giveaway_side_without_men_d1", Variant::giveaway, "8/8/8/8/8/8/8/r7 b - - 0 1", 1, 0 },
        // A file letter outside Chess960 names no right when the king is off the e-file.
        { "crazyhouse_file_letter_right_d3", Variant::crazyhouse,
            "k7/8/8/8/8/8/8/qR4K1[] w B - 0 1", 3, 2057 },
    };

    class PerftTable : public ::testing::TestWithParam<PerftRow> { };

    TEST_P(PerftTable, CountsLegalLines)
    {
        const PerftRow& row = GetParam();
        Position pos;
        ASSERT_TRUE(loadFenPosition(pos, row.fen, row.variant));
        PerftResult result = perft(pos, row.variant, row.depth, false);
        if (result.nodes != row.expected) {
            perft(pos, row.variant, row.depth, false, [](const std::string& move, std::uint64_t n) {
                std::printf("%s: %llu\n", move.c_str(), static_cast<unsigned long long>(n));
            });
        }
        EXPECT_EQ(result.nodes, row.expected) << row.name;
    }

    INSTANTIATE_TEST_SUITE_P(Variants, PerftTable, ::testing::ValuesIn(kRows),
        [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvane::quorix
