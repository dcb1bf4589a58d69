/*
 * Checks how a point on the view becomes a board square or a cell of the holdings column, and how
 * squares map when the board is turned. Real squares run from 0 at a8 to 63 at h1, and holdings
 * squares from 101 to 110, so one number can name either kind. Hits are given in real squares,
 * whichever side is at the bottom. A point or index outside its range gives kNoSquare.
 */
#include "chessboard/board_hits.h"

#include "chessboard/board_orientation.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane::chessboard {
namespace {

    using chess::kNoSquare;

    // Width, height and holdings cell height all differ, so mixing them up moves a hit. The board
    // spans x from 10 to 626 and y from 50 to 746.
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

    // The hand at the bottom follows the turn here, so a flipped board has Black's hand in the
    // lower half.
    ShownBoard shownBoard(bool flipped, bool holdings)
    {
        ShownBoard shown;
        shown.flipped = flipped;
        shown.holdings = holdings;
        shown.blackHandBelow = flipped;
        return shown;
    }

    // Both selected and expected use the shared numbering: a real square, a holdings square or
    // kNoSquare.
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
        const double right = 10 + 8 * 77; // the first pixel column right of the board
        const double column = right + 5; // left edge of the holdings column
        // A left or top edge belongs to the square it starts, a right or bottom edge to none. For
        // the flipped e7 row, column 3 and row 6 give display square 6 * 8 + 3 = 51, and turning
        // it gives 63 - 51 = 12.
        const PointCase cases[] = {
            { "top-left square", 10, 50, false, kNoSquare, 0 },
            { "flipped: the top-left square is h1", 10, 50, true, kNoSquare, 63 },
            { "border between two columns picks the right-hand one", 10 + 77, 60, false, kNoSquare,
                1 },
            { "bottom-right square", right - 0.5, 50 + 8 * 87 - 0.5, false, kNoSquare, 63 },
            { "flipped: the bottom-right square is a8", right - 0.5, 50 + 8 * 87 - 0.5, true,
                kNoSquare, 0 },
            { "flipped: e7 stands where d2 stands unflipped", 10 + 3 * 77 + 1, 50 + 6 * 87 + 1,
                true, kNoSquare, 12 },
            { "left of the board", 9.5, 100, false, kNoSquare, kNoSquare },
            { "above the board", 100, 49, false, kNoSquare, kNoSquare },
            { "the column just right of the board is not the a-file", right, 60, false, kNoSquare,
                kNoSquare },
            { "nor on its last row", right, 50 + 8 * 87 - 1, false, kNoSquare, kNoSquare },
            { "just below the board is no square", 100, 50 + 8 * 87, false, kNoSquare, kNoSquare },
            { "gap before the holdings column", column - 1, 60, false, kNoSquare, kNoSquare },
            { "top cell holds Black's queen", column, 50, false, kNoSquare, 110 },
            { "bottom cell holds White's pawn", 10 + 9 * 77, 50 + 9 * 70 + 1, false, kNoSquare,
                101 },
            { "sixth cell from the top is White's queen", column + 1, 50 + 5 * 70, false, kNoSquare,
                105 },
            { "flipped: top cell holds White's queen", column, 50, true, kNoSquare, 105 },
            { "flipped: sixth cell holds Black's queen", column, 50 + 5 * 70, true, kNoSquare,
                110 },
            { "flipped: bottom cell holds Black's pawn", column, 50 + 9 * 70, true, kNoSquare,
                106 },
            { "below the ten cells", column, 50 + 10 * 70, false, kNoSquare, kNoSquare },
            { "the selected cell still counts", column, 50, false, 110, 110 },
            { "another cell does not while one is selected", column, 50 + 70, false, 110,
                kNoSquare },
            { "no cell while a board square is selected", column, 50, false, 52, kNoSquare },
        };
        // A selection narrows the holdings column: with 110 selected only that cell is hit, and
        // with board square 52 selected none is.
        for (const auto& c : cases)
            EXPECT_EQ(squareAt(g, shownBoard(c.flipped, true), c.selected, c.x, c.y), c.expected)
                << c.name;
        // The same point gave 110 above, so here it is the holdings flag alone that takes the
        // column away.
        EXPECT_EQ(squareAt(g, shownBoard(false, false), kNoSquare, column, 50), kNoSquare)
            << "no holdings column outside crazyhouse";
    }

    TEST(BoardHits, EveryHoldingsCellHoldsItsOwnPieceOnTheSideOfItsOwner)
    {
        for (const bool blackBelow : { false, true }) {
            // A set drops repeats, so ten entries at the end prove that no piece is shown in two
            // cells.
            std::set<int32_t> pieces;
            for (int cell = 0; cell < kHoldingsCells; ++cell) {
                // Goes from cell to holdings square to piece, so a slip in either mapping shows up
                // here.
                const int32_t piece = holdingsPiece(holdingsSquareAtCell(cell, blackBelow));
                ASSERT_NE(piece, chess::piece::empty) << "cell " << cell << " " << blackBelow;
                pieces.insert(piece);
                // Cells count from the top, so 5 to 9 are the lower half and must be Black's
                // exactly when blackBelow is set.
                const bool lowerHalf = cell >= 5;
                EXPECT_EQ(piece >= chess::piece::blackPawn, lowerHalf == blackBelow)
                    << "cell " << cell << " " << blackBelow;
                // Each half runs from the queen at its top to the pawn at its foot.
                const int32_t kind
                    = piece >= chess::piece::blackPawn ? piece - chess::piece::blackOffset : piece;
                // Relies on White's five kinds being numbered in a row from pawn to queen. Cell 7,
                // for example, must hold the kind two below the queen, since 7 % 5 is 2.
                EXPECT_EQ(kind, chess::piece::whiteQueen - cell % 5) << "cell " << cell;
            }
            EXPECT_EQ(pieces.size(), 10U);
        }
        // Cells run from 0 to 9; the index on either side gives no square.
        EXPECT_EQ(holdingsSquareAtCell(-1, false), kNoSquare);
        EXPECT_EQ(holdingsSquareAtCell(10, true), kNoSquare);
    }

    TEST(BoardHits, HoldingsSquaresStandForPieces)
    {
        // White's pieces take 101 to 105 and Black's 106 to 110, each from pawn to queen. The
        // neighbours 100 and 111 stand for no piece.
        EXPECT_EQ(holdingsPiece(101), chess::piece::whitePawn);
        EXPECT_EQ(holdingsPiece(105), chess::piece::whiteQueen);
        EXPECT_EQ(holdingsPiece(106), chess::piece::blackPawn);
        EXPECT_EQ(holdingsPiece(110), chess::piece::blackQueen);
        EXPECT_EQ(holdingsPiece(100), chess::piece::empty);
        EXPECT_EQ(holdingsPiece(111), chess::piece::empty);
    }

    TEST(BoardOrientation, OneTurnMapsDisplayAndRealSquares)
    {
        // Turning takes a square from 63, so 52 becomes 11 and 12 becomes 51. Doing it twice gives
        // the first square back, which the loop below checks for the whole board.
        EXPECT_EQ(realSquare(0, false), 0);
        EXPECT_EQ(realSquare(0, true), 63);
        EXPECT_EQ(realSquare(52, true), 11) << "d7 is drawn where e2 is on an unturned board";
        EXPECT_EQ(displaySquare(12, true), 51);
        // The range check holds turned or not; without it, 63 - (-1) would give 64, which is off
        // the board.
        EXPECT_EQ(realSquare(64, false), kNoSquare);
        EXPECT_EQ(realSquare(-1, true), kNoSquare);
        for (int square = 0; square < 64; ++square)
            EXPECT_EQ(displaySquare(realSquare(square, true), true), square);
        // The home is a display square: on a turned board it has to be 51 for the real square to
        // be e7, 12.
        EXPECT_EQ(cursorHome(false), 52) << "e2";
        EXPECT_EQ(realSquare(cursorHome(true), true), 12) << "e7";
        // Both take the drawn column or row, counted from the top left, and not a real square.
        EXPECT_EQ(fileLetter(0, false), 'a');
        EXPECT_EQ(fileLetter(0, true), 'h');
        EXPECT_EQ(rankNumber(0, false), 8);
        EXPECT_EQ(rankNumber(0, true), 1);
        EXPECT_EQ(rankNumber(7, true), 8);
    }

} // namespace
} // namespace corvane::chessboard
