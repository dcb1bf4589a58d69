/*
 * Counts the leaf nodes of the legal-move tree from fixed positions and compares them with
 * reference numbers, for several rule sets. Each table row is walked twice, once with the human as
 * White and once as Black, since the count must not depend on the human's colour. When a count
 * differs, a second walk splits it by root move, so that the failure text shows which move holds
 * the difference.
 */
#include "offline/offline_perft.h"

#include "chess/fen.h"

#include <gtest/gtest.h>

#include <map>

namespace corvane::offline {
namespace {

    constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
    constexpr const char* kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R";

    Position positionOf(const char* placement, const GameRules& rules)
    {
        // The parse result is dereferenced unchecked, so the placement must be a valid one.
        return startPosition(chess::parseFen(placement)->board, rules);
    }

    // Crazyhouse and three checks share chess's count at depth 4: the first capture can come at
    // ply 3, so its man is dropped at ply 5 at the earliest, and White's third check also needs
    // ply 5.
    struct PerftRow {
        const char* name;
        Variant variant;
        const char* placement;
        int depth;
        std::uint64_t nodes;
    };

    // Deeper rows of the same positions are checked by bench/offline_bench.
    const PerftRow kRows[] = {
        { "chess", Variant::Chess, kStart, 4, 197'281 },
        { "chess960 standard arrangement", Variant::Chess960, kStart, 3, 8'902 },
        { "crazyhouse", Variant::Crazyhouse, kStart, 4, 197'281 },
        { "three checks", Variant::ThreeChecks, kStart, 4, 197'281 },
        { "giveaway", Variant::Giveaway, kStart, 4, 153'299 },
        { "loser's", Variant::Losers, kStart, 4, 152'955 },
        { "atomic", Variant::Atomic, kStart, 3, 8'902 },
        { "kiwipete", Variant::Chess, kKiwipete, 3, 97'862 },
    };

    TEST(OfflinePerft, ReferenceCountsForBothHumanColours)
    {
        for (const PerftRow& row : kRows) {
            for (const bool playerWhite : { true, false }) {
                const GameRules rules { row.variant, playerWhite };
                const Position start = positionOf(row.placement, rules);
                std::map<std::string, std::uint64_t> divide;
                const auto nodes = perft(start, 0, row.depth, rules);
                if (nodes != row.nodes) {
                    // This walk runs only after a mismatch; the map sorts the moves by name, which
                    // makes the list easy to compare with another one.
                    perft(start, 0, row.depth, rules,
                        [&](const std::string& move, std::uint64_t n) { divide[move] = n; });
                    std::string lines;
                    for (const auto& [move, n] : divide)
                        lines += move + " " + std::to_string(n) + "\n";
                    ADD_FAILURE() << row.name << (playerWhite ? " (White human)" : " (Black human)")
                                  << ": " << nodes << " instead of " << row.nodes << "\n"
                                  << lines;
                }
            }
        }
    }

    TEST(OfflinePerft, KiwipeteShallowRows)
    {
        const GameRules rules { Variant::Chess, true };
        const Position start = positionOf(kKiwipete, rules);
        EXPECT_EQ(perft(start, 0, 1, rules), 48u);
        EXPECT_EQ(perft(start, 0, 2, rules), 2'039u);
    }

} // namespace
} // namespace corvane::offline
