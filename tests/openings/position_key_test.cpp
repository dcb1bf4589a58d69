/*
 * Checks the key computed from an explorer position: first a few fixed values, then which parts of
 * the position change it. Positions come from a FEN or from moves played from the start, and
 * keyFlags shows the castling and en passant flags that belong to them. Castling flags follow the
 * moves played, so two equal boards can have different keys.
 */
#include "openings/position_key.h"

#include "openings/support/explorer_lines.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    using testing::afterMoves;

    // Every database is keyed with these values: a change here makes every book, ECO name and
    // user mark unreachable.
    TEST(PositionKey, StartPositionIsPinned)
    {
        EXPECT_EQ(positionKeyText(ExplorerPosition()), "3043588348754113015");
        EXPECT_EQ(positionKeyText(afterMoves({ "e4" })), "1403739052813831601");
        // One white right at a time, so that the king-side and queen-side values cannot trade
        // places unseen.
        const std::pair<const char*, const char*> rights[] = {
            { "r3k2r/8/8/8/8/8/8/R3K2R w K - 0 1", "152903629819903718" },
            { "r3k2r/8/8/8/8/8/8/R3K2R w Q - 0 1", "880449368187941342" },
            { "r3k2r/8/8/8/8/8/8/R3K2R b - - 0 1", "3337189825077900833" },
        };
        for (const auto& [fen, key] : rights)
            EXPECT_EQ(positionKeyText(testing::positionFromFen(fen)), key) << fen;
    }

    TEST(PositionKey, SideToMoveCounts)
    {
        const ExplorerPosition start;
        // Both knights are home again with White to move and no right lost, so the key must match:
        // the four plies played do not count.
        const auto shuffled = afterMoves({ "Nf3", "Nf6", "Ng1", "Ng8" });
        EXPECT_EQ(positionKey(shuffled), positionKey(start));
        const auto blackToMove = afterMoves({ "Nf3", "Nf6", "Ng1" });
        EXPECT_NE(positionKey(blackToMove), positionKey(start));
    }

    TEST(PositionKey, EnPassantFlag)
    {
        // No black pawn can take the pawn on e4, so its double step alone does not set the flag.
        // After e5 f5 the white pawn on e5 can take on f6, and one further move, Nf3, ends that
        // chance.
        EXPECT_FALSE(afterMoves({ "e4" }).keyFlags().enPassant);
        EXPECT_TRUE(afterMoves({ "e4", "d5", "e5", "f5" }).keyFlags().enPassant);
        EXPECT_FALSE(afterMoves({ "e4", "d5", "e5", "f5", "Nf3" }).keyFlags().enPassant);
    }

    TEST(PositionKey, CastlingFlags)
    {
        // Both lines end with the same men on the same squares and White to move; the kings' walk
        // has only cost the castling rights. Comparing the boards first ties the differing keys to
        // those rights.
        const auto walked = afterMoves({ "e4", "e5", "Ke2", "Ke7", "Ke1", "Ke8" });
        const auto direct = afterMoves({ "e4", "e5" });
        EXPECT_EQ(walked.board(), direct.board());
        EXPECT_NE(positionKey(walked), positionKey(direct));

        // The rook is back on h1, but having moved it has cost White the king side; the queen side
        // is untouched.
        const auto rook = afterMoves({ "h4", "h5", "Rh2", "Nf6", "Rh1" });
        EXPECT_FALSE(rook.keyFlags().whiteKingSide);
        EXPECT_TRUE(rook.keyFlags().whiteQueenSide);

        // Taking the rook in its corner leaves the flag set.
        const auto taken
            = afterMoves({ "g4", "h5", "gxh5", "Nf6", "h6", "Ng8", "hxg7", "Nf6", "gxh8=Q" });
        EXPECT_TRUE(taken.keyFlags().blackKingSide);
    }

    TEST(PositionKey, TextIsPlainDigits)
    {
        for (const auto& position : { ExplorerPosition(), afterMoves({ "d4", "d5", "c4" }) }) {
            const std::string text = positionKeyText(position);
            ASSERT_FALSE(text.empty());
            EXPECT_NE(text[0], '0');
            EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos);
            // 19 digits is the length of the largest signed 64-bit number; the digits-only check
            // above also rules out a minus sign.
            EXPECT_LE(text.size(), 19u);
        }
    }

} // namespace
} // namespace corvane::openings
