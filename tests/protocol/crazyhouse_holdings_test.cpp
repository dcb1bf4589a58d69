/*
 * Checks how a crazyhouse holdings line turns into the ten piece counts of a GameState. The counts
 * run pawn, knight, bishop, rook, queen, first for White at 0 to 4 and then for Black at 5 to 9.
 * Whole lines go through setCrazyBoard and bare bracketed words through parseCrazyHoldings; both
 * replace the counts, and malformed input leaves them as they were.
 */
#include "protocol/crazyhouse_holdings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::protocol {
namespace {

    using session::GameState;

    TEST(CrazyhouseHoldings, HoldingsLinesReplaceTheCounts)
    {
        // All ones, so a count that was added to, left over or wrongly cleared differs from the
        // expected one.
        const session::Holdings previous { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
        struct Row {
            const char* name;
            const char* line;
            session::Holdings expected;
        };
        // Small letters, kings and digits count for nothing: "[pKx3B]" gives one bishop, at index
        // 2. If White's word is malformed, Black's valid "[QR]" is not applied either.
        const Row rows[] {
            { "pieces on both sides", "<b1> game 6 white [PPN] black [QR]\n",
                { 2, 1, 0, 0, 0, 0, 0, 0, 1, 1 } },
            { "empty brackets", "<b1> game 6 white [] black []\n", {} },
            { "other letters passed over", "<b1> game 6 white [pKx3B] black [q]\n",
                { 0, 0, 1, 0, 0, 0, 0, 0, 0, 0 } },
            { "without a line end", "<b1> game 6 white [Q] black [B]",
                { 0, 0, 0, 0, 1, 0, 0, 1, 0, 0 } },
            { "carriage return", "<b1> game 6 white [N] black [N]\r\n",
                { 0, 1, 0, 0, 0, 0, 1, 0, 0, 0 } },
            { "fewer than six spaces", "<b1> game 6 white [PPN] black\n", previous },
            { "word without brackets", "<b1> game 6 white PPN black [QR]\n", previous },
            { "word shorter than its brackets", "<b1> game 6 white [ black [QR]\n", previous },
            { "empty line", "", previous },
        };
        for (const Row& row : rows) {
            session::GameState game;
            game.holdings() = previous;
            setCrazyBoard(game, row.line);
            EXPECT_EQ(game.holdings(), row.expected) << row.name;
        }
    }

    TEST(CrazyhouseHoldings, HoldingsWordsAreCountedDirectly)
    {
        session::GameState game;
        parseCrazyHoldings(game, "[PPN]", "[QR]");
        EXPECT_EQ(game.holdings(), (session::Holdings { 2, 1, 0, 0, 0, 0, 0, 0, 1, 1 }));
        // A lone bracket must not clear the counts of the call before.
        parseCrazyHoldings(game, "[", "[QR]");
        EXPECT_EQ(game.holdings(), (session::Holdings { 2, 1, 0, 0, 0, 0, 0, 0, 1, 1 }));
        game.startGame({});
        EXPECT_EQ(game.holdings(), session::Holdings {});
    }

} // namespace
} // namespace corvane::protocol
