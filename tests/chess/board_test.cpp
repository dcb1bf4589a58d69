#include "chess/board.h"

#include <gtest/gtest.h>

namespace corvane::chess {
namespace {

    TEST(BoardEncoding, SquareNamesAndFlipping)
    {
        EXPECT_EQ(squareFromName("a8"), 0);
        EXPECT_EQ(squareFromName("h8"), 7);
        EXPECT_EQ(squareFromName("a1"), 56);
        EXPECT_EQ(squareFromName("h1"), 63);
        for (const char* bad : { "", "e", "i1", "a9", "a0", "e44", "E4" })
            EXPECT_EQ(squareFromName(bad), std::nullopt) << bad;

        Board board = standardStartPosition();
        flipBoard(board);
        EXPECT_EQ(board[0], piece::whiteRook);
        EXPECT_EQ(board[3], piece::whiteKing);
        EXPECT_EQ(board[60], piece::blackQueen);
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
