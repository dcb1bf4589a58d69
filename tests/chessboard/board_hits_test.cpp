#include "chessboard/board_hits.h"

#include <gtest/gtest.h>

namespace corvane::chessboard {
namespace {

    using chess::kNoSquare;

    BoardGeometry crazyhouseGeometry()
    {
        BoardGeometry g;
        g.squareX = 77;
        g.squareY = 87;
        g.crazyY = 70;
        g.boardY = 50;
        g.boardXoffset = 10;
        return g;
    }

    struct PointCase {
        const char* name;
        double x;
        double y;
        bool flipped;
        int selected;
        int expected;
    };

    TEST(BoardHits, SquaresAndHoldingsUnderAPoint)
    {
        const BoardGeometry g = crazyhouseGeometry();
        const double column = 10 + 8 * 77 + 5; // left edge of the holdings column
        const PointCase cases[] = {
            { "top-left square", 10, 50, false, kNoSquare, 0 },
            { "border between two columns picks the right-hand one", 10 + 77, 60, false, kNoSquare,
                1 },
            { "bottom-right square", 10 + 8 * 77 - 0.5, 50 + 8 * 87 - 0.5, false, kNoSquare, 63 },
            { "left of the board", 9.5, 100, false, kNoSquare, kNoSquare },
            { "above the board", 100, 49, false, kNoSquare, kNoSquare },
            { "gap before the holdings column", column - 1, 60, false, kNoSquare, kNoSquare },
            { "top cell holds Black's queen", column, 50, false, kNoSquare, 110 },
            { "bottom cell holds White's pawn", 10 + 9 * 77, 50 + 9 * 70 + 1, false, kNoSquare,
                101 },
            { "sixth cell from the top is White's queen", column + 1, 50 + 5 * 70, false, kNoSquare,
                105 },
            { "flipped: top cell holds White's queen", column, 50, true, kNoSquare, 105 },
            { "flipped: bottom cell holds Black's pawn", column, 50 + 9 * 70, true, kNoSquare,
                106 },
            { "below the ten cells", column, 50 + 10 * 70, false, kNoSquare, kNoSquare },
            { "the selected cell still counts", column, 50, false, 110, 110 },
            { "another cell does not while one is selected", column, 50 + 70, false, 110,
                kNoSquare },
            { "no cell while a board square is selected", column, 50, false, 52, kNoSquare },
        };
        for (const auto& c : cases)
            EXPECT_EQ(detectSquareClicked(g, true, c.flipped, c.selected, c.x, c.y), c.expected)
                << c.name;
        EXPECT_EQ(detectSquareClicked(g, false, false, kNoSquare, column, 50), kNoSquare)
            << "no holdings column outside crazyhouse";
    }

    TEST(BoardHits, HoldingsSquaresStandForPieces)
    {
        EXPECT_EQ(holdingsPiece(101), chess::piece::whitePawn);
        EXPECT_EQ(holdingsPiece(105), chess::piece::whiteQueen);
        EXPECT_EQ(holdingsPiece(106), chess::piece::blackPawn);
        EXPECT_EQ(holdingsPiece(110), chess::piece::blackQueen);
        EXPECT_EQ(holdingsPiece(100), chess::piece::empty);
        EXPECT_EQ(holdingsPiece(111), chess::piece::empty);
    }

} // namespace
} // namespace corvane::chessboard
