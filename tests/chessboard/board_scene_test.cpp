/*
 * Checks how a holdings cell is split between its piece and its count. The count appears from one
 * piece upwards, both parts stay inside the cell without covering each other, and with no pieces
 * the piece area takes the whole cell.
 */
#include "chessboard/board_scene.h"

#include <gtest/gtest.h>

namespace corvane::chessboard {
namespace {

    // Shared edges count as inside, so a part may fill its cell exactly.
    bool inside(const platform::ViewRect& part, const platform::ViewRect& cell)
    {
        return part.x >= cell.x && part.y >= cell.y && part.x + part.width <= cell.x + cell.width
            && part.y + part.height <= cell.y + cell.height;
    }

    // The comparisons are strict, so a count that only touches the edge of the piece does not
    // overlap it.
    bool overlap(const platform::ViewRect& a, const platform::ViewRect& b)
    {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
            && b.y < a.y + a.height;
    }

    TEST(BoardScene, AHandCountStandsBesideItsPieceNotOverIt)
    {
        const struct {
            const char* name;
            platform::ViewRect rect;
            int count;
            bool badge;
        } cases[] = {
            { "an empty cell", { 10, 20, 60, 60 }, 0, false },
            { "one piece shows its count too", { 10, 20, 60, 60 }, 1, true },
            { "two pieces", { 10, 20, 60, 60 }, 2, true },
            { "sixteen pawns in a small cell", { 0, 0, 31, 29 }, 16, true },
        };
        for (const auto& c : cases) {
            SceneHolding cell;
            cell.rect = c.rect;
            cell.count = c.count;
            const HoldingParts parts = holdingParts(cell);
            EXPECT_TRUE(inside(parts.piece, c.rect)) << c.name;
            // Has to stop the test on a mismatch, because the count is dereferenced further down.
            ASSERT_EQ(parts.count.has_value(), c.badge) << c.name;
            if (!c.badge) {
                EXPECT_EQ(parts.piece, c.rect) << c.name;
                continue;
            }
            EXPECT_TRUE(inside(*parts.count, c.rect)) << c.name;
            EXPECT_FALSE(overlap(parts.piece, *parts.count)) << c.name;
            // In the smallest cell, 31 by 29, the piece must be at least 18.6 wide and the count
            // at least 7.25 high.
            EXPECT_GE(parts.piece.width, c.rect.width * 0.6) << c.name << ": the piece stays large";
            EXPECT_GE(parts.count->height, c.rect.height * 0.25) << c.name;
        }
    }

} // namespace
} // namespace corvane::chessboard
