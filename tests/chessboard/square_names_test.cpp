/*
 * Checks the texts by which the board is read aloud: square names, what stands on a square, pieces
 * in hand, changes of selection and the arrow buttons. The expected strings are compared whole, so
 * blanks and word order count. Numbers outside the known range give an empty text or leave out the
 * piece, and do not fail.
 */
#include "chessboard/square_names.h"

#include <gtest/gtest.h>

namespace corvane::chessboard {
namespace {

    TEST(SquareNames, RealSquaresAreNamedTheRightWayUp)
    {
        EXPECT_EQ(squareName(0), "a8");
        // 52 is 6 * 8 + 4: the fifth file, e, in the seventh row from the top, which is rank 2.
        EXPECT_EQ(squareName(52), "e2");
        EXPECT_EQ(squareName(63), "h1");
        EXPECT_EQ(squareName(-1), "");
        EXPECT_EQ(squareName(64), "");
    }

    TEST(SquareNames, WhatTheScreenReaderSaysForASquare)
    {
        EXPECT_EQ(squareDescription({ 52, 1 }), "e2 White Pawn");
        // The values after the piece code are, in order, selected, legal target and whether an
        // empty square is called "empty"; left out, the last one counts as true.
        EXPECT_EQ(squareDescription({ 52, 1, true }), "e2 White Pawn selected from square");
        EXPECT_EQ(squareDescription({ 36, 0 }), "e4 empty");
        EXPECT_EQ(squareDescription({ 36, 0, false, true }), "e4 empty legal square to move");
        EXPECT_EQ(squareDescription({ 36, 0, false, false, false }), "e4 ");
        EXPECT_EQ(squareDescription({ 60, 12 }), "e1 Black King");
        // Code 13 is past the Black King's 12, so the square is named without a piece and the
        // blank after it stays.
        EXPECT_EQ(squareDescription({ 3, 13 }), "d8 ");
    }

    TEST(SquareNames, HandCellsNameTheirPieceColourAndCount)
    {
        struct Row {
            const char* name;
            int32_t code;
            int count;
            bool selected;
            const char* spoken;
        };
        // A count of 0 is spoken as "No", and the colour comes from the piece code alone.
        const Row rows[] = {
            { "two white knights", chess::piece::whiteKnight, 2, false, "2 White Knight to drop" },
            { "one black pawn is Black's", chess::piece::blackPawn, 1, false,
                "1 Black Pawn to drop" },
            { "a black queen", chess::piece::blackQueen, 3, false, "3 Black Queen to drop" },
            { "a white queen", chess::piece::whiteQueen, 1, false, "1 White Queen to drop" },
            { "none in hand, one blank apart", chess::piece::whiteBishop, 0, false,
                "No White Bishop to drop" },
            { "none of Black's pawns", chess::piece::blackPawn, 0, false, "No Black Pawn to drop" },
            { "the picked-up cell", chess::piece::blackRook, 1, true,
                "1 Black Rook to drop selected from square" },
        };
        for (const Row& row : rows)
            EXPECT_EQ(holdingDescription(row.code, row.count, row.selected), row.spoken)
                << row.name;
    }

    TEST(SquareNames, SpokenSelection)
    {
        // The arguments are the selection before and after, with -1 for none.
        EXPECT_EQ(selectionAnnouncement(-1, 52), "selected e2");
        EXPECT_EQ(selectionAnnouncement(52, -1), "de-selected e2");
        EXPECT_EQ(selectionAnnouncement(-1, 63), "selected h1");
        EXPECT_EQ(selectionAnnouncement(-1, 102), "selected White Knight");
        // Numbers above 100 mean pieces in hand, with their own numbering: 106 is the Black Pawn,
        // although 106 - 100 = 6 is the White King among the board's codes.
        EXPECT_EQ(selectionAnnouncement(-1, 106), "selected Black Pawn");
        EXPECT_EQ(selectionAnnouncement(-1, -1), "");
        // A change from one square straight to another is not announced.
        EXPECT_EQ(selectionAnnouncement(52, 36), "");
    }

    TEST(SquareNames, ArrowActions)
    {
        EXPECT_EQ(arrowAction(1), "Backward All");
        EXPECT_EQ(arrowAction(2), "Backward One");
        EXPECT_EQ(arrowAction(3), "Forward One");
        EXPECT_EQ(arrowAction(4), "Forward All");
        EXPECT_EQ(arrowAction(5), "");
    }

} // namespace
} // namespace corvane::chessboard
