/*
 * Checks the promotion picker in two halves: which pieces it offers for a kind of game and a
 * colour, and where its cells lie on screen. A click passes from an x position to a cell index,
 * and the index then gives the promotion to report. An index outside the cells reports 0.
 */
#include "chessboard/promotion_choices.h"

#include <gtest/gtest.h>

namespace corvane::chessboard {
namespace {

    // Each cell shows the piece in the pawn's colour and reports the rules core's promotion, the
    // White code, whatever the colour.
    TEST(PromotionChoices, PiecesAndPromotions)
    {
        const PromotionChoices normal("Blitz", false);
        ASSERT_EQ(normal.count(), 4);
        EXPECT_EQ(normal.pieceCode(0), 5);
        EXPECT_EQ(normal.promotion(0), 5);
        EXPECT_EQ(normal.promotion(3), 2);
        EXPECT_EQ(normal.pieceCode(3), 2);
        EXPECT_EQ(normal.promotion(4), 0);

        const PromotionChoices losers("Loser's", true);
        EXPECT_EQ(losers.count(), 4);
        // Black's codes lie six above White's: the queen shows as 5 + 6 = 11 while her promotion
        // stays 5.
        EXPECT_EQ(losers.pieceCode(0), 11);
        EXPECT_EQ(losers.promotion(0), 5);
        EXPECT_EQ(losers.pieceCode(3), 8);
        EXPECT_EQ(losers.promotion(3), 2);
        EXPECT_EQ(losers.description(0), "promote to Black Queen");

        const PromotionChoices giveaway("Giveaway", false);
        ASSERT_EQ(giveaway.count(), 5);
        // The king takes cell 0 here, which moves the queen to 1 and the knight to 4.
        EXPECT_EQ(giveaway.pieceCode(0), 6);
        EXPECT_EQ(giveaway.promotion(0), 6);
        EXPECT_EQ(giveaway.promotion(1), 5);
        EXPECT_EQ(giveaway.promotion(4), 2);
        EXPECT_EQ(giveaway.promotion(-1), 0);
        EXPECT_EQ(giveaway.description(0), "promote to White King");
    }

    TEST(PromotionChoices, CellsAreSquareCentredAndStrictlyHit)
    {
        // A picker taller than one cell keeps square cells.
        const PromotionCells wide = promotionCells(650, 200, 4);
        // 650 / 4 rounds down to 162, and the 2 pixels left over are halved into a margin of 1.
        EXPECT_EQ(wide.squareX, 162);
        EXPECT_EQ(wide.boardX, 1);
        const PromotionCells flat = promotionCells(800, 80, 4);
        // The height limits a cell to 80, so four cells fill 320 of 800 and (800 - 320) / 2 = 240.
        EXPECT_EQ(flat.squareX, 80);
        EXPECT_EQ(flat.boardX, 240);
        EXPECT_EQ(promotionPositionAt(flat, 4, 241), 0);
        EXPECT_EQ(promotionPositionAt(flat, 4, 320), -1) << "border between two pieces";
        EXPECT_EQ(promotionPositionAt(flat, 4, 321), 1);
        EXPECT_EQ(promotionPositionAt(flat, 4, 100), -1) << "margin";
        EXPECT_EQ(promotionPositionAt(flat, 4, 559), 3);
        EXPECT_EQ(promotionPositionAt(flat, 4, 560), -1);
    }

} // namespace
} // namespace corvane::chessboard
