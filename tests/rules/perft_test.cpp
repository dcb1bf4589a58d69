/*
 * Checks move generation and the making of moves by counting the positions reached after a fixed
 * number of plies and comparing them with reference counts. A row's FEN is read under its variant,
 * perft walks the tree, and a wrong total leads to a second walk that splits the count by move.
 * That split narrows a fault down to one branch.
 */
#include "rules/perft.h"

#include "rules/position_fen.h"

#include <gtest/gtest.h>

#include <map>

namespace corvane::rules {
namespace {

    constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    constexpr const char* kKiwipete
        = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

    struct PerftRow {
        const char* name;
        Variant variant;
        const char* fen;
        int depth;
        // Zero is a real expectation: the game must be over before the depth is reached. In the
        // rows where a capture bares a king, Kxd2 is the one move at depth 1, and nothing follows
        // it at depth 2.
        std::uint64_t nodes;
        // Value-initialised by default, so that a row names options only where it departs from
        // them.
        RuleOptions options {};
    };

    // Reference counts; deeper rows of the same positions are checked by bench/rules_bench.
    const PerftRow kRows[] = {
        { "chess", Variant::Chess, kStart, 4, 197'281 },
        { "kiwipete", Variant::Chess, kKiwipete, 1, 48 },
        { "kiwipete", Variant::Chess, kKiwipete, 2, 2'039 },
        { "kiwipete", Variant::Chess, kKiwipete, 3, 97'862 },
        { "promotions", Variant::Chess, "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 3, 9'483 },
        { "chess960 standard arrangement", Variant::Chess960, kStart, 3, 8'902 },
        { "chess960 castles", Variant::Chess960,
            "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9", 3, 12'189 },
        { "crazyhouse", Variant::Crazyhouse, kStart, 4, 197'281 },
        { "crazyhouse kiwipete", Variant::Crazyhouse,
            "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R[] w KQkq - 0 1", 3, 106'456 },
        { "three checks", Variant::ThreeChecks, kStart, 4, 197'281 },
        { "three checks, the last check ends the game", Variant::ThreeChecks,
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 1+1 0 1", 4, 197'233 },
        { "giveaway", Variant::Giveaway, kStart, 4, 153'299 },
        { "loser's", Variant::Losers, kStart, 4, 152'955 },
        { "atomic", Variant::Atomic, kStart, 4, 197'326 },
        { "atomic without check", Variant::Atomic, kStart, 3, 8'902, { false, true } },
        // A loser's king alone has won: nothing goes on, whoever is to move.
        { "loser's bare king", Variant::Losers, "4k3/8/8/8/8/8/8/r3K3 w - - 0 1", 1, 0 },
        { "loser's capture that bares a king", Variant::Losers, "4k3/8/8/8/8/8/3r3P/4K3 w - - 0 1",
            2, 0 },
        { "loser's capture that bares a king, its count", Variant::Losers,
            "4k3/8/8/8/8/8/3r3P/4K3 w - - 0 1", 1, 1 },
        { "giveaway side without men", Variant::Giveaway, "8/8/8/8/8/8/8/r7 b - - 0 1", 1, 0 },
        // A file letter outside Chess960 names no right here: the king is not on the e-file.
        { "crazyhouse file-letter right", Variant::Crazyhouse, "k7/8/8/8/8/8/8/qR4K1 w B - 0 1", 3,
            2'057 },
    };

    // The two three-check rows from the standard arrangement differ by 197281 - 197233 = 48 nodes.
    // With one check left to give, a check on the third ply ends the game, and the replies to it
    // are no longer counted.
    TEST(RulesPerft, ReferenceCounts)
    {
        for (const PerftRow& row : kRows) {
            const auto start = readFen(row.fen, row.variant);
            // Leaves the whole test at an unreadable row, since the position is dereferenced next;
            // a wrong count further down lets the other rows run.
            ASSERT_TRUE(start) << row.name;
            const auto nodes = perft(*start, row.depth, row.options);
            if (nodes == row.nodes)
                continue;
            // Ordered by move text, so the list can be compared line by line with that of another
            // program.
            std::map<std::string, std::uint64_t> divide;
            perft(*start, row.depth, row.options,
                [&](const std::string& move, std::uint64_t n) { divide[move] = n; });
            std::string lines;
            for (const auto& [move, n] : divide)
                lines += move + " " + std::to_string(n) + "\n";
            ADD_FAILURE() << row.name << ": " << nodes << " instead of " << row.nodes << "\n"
                          << lines;
        }
    }

} // namespace
} // namespace corvane::rules
