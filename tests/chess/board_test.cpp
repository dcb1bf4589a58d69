/*
 * Pins the square numbering, row by row from a8 at 0 to h1 at 63, the start position laid out on
 * it, and what out-of-range input gives.
 */
#include "chess/board.h"

#include <gtest/gtest.h>

namespace corvane::chess {
namespace {

    TEST(BoardEncoding, SquareNamesAndTheStart)
    {
        EXPECT_EQ(squareFromName("a8"), 0);
        EXPECT_EQ(squareFromName("h8"), 7);
        EXPECT_EQ(squareFromName("a1"), 56);
        EXPECT_EQ(squareFromName("h1"), 63);
        // Each is refused for its length, a file or rank off the board, or upper case.
        for (const char* bad : { "", "e", "i1", "a9", "a0", "e44", "E4" })
            EXPECT_EQ(squareFromName(bad), std::nullopt) << bad;

        const Board board = standardStartPosition();
        EXPECT_EQ(board[0], piece::blackRook);
        EXPECT_EQ(board[4], piece::blackKing);
        // This is d1: row 7 from the top, file 3, so 7 * 8 + 3 = 59.
        EXPECT_EQ(board[59], piece::whiteQueen);
        EXPECT_EQ(board[63], piece::whiteRook);
    }

    TEST(BoardEncoding, SquareNamesAndLetters)
    {
        EXPECT_EQ(squareName(0), "a8");
        EXPECT_EQ(squareName(63), "h1");
        EXPECT_EQ(squareName(64), "");
        EXPECT_EQ(pieceLetter(piece::whiteKnight), 'N');
        EXPECT_EQ(pieceLetter(piece::blackKing), 'k');
        EXPECT_EQ(pieceLetter(13), ' ');
    }

} // namespace
} // namespace corvane::chess
