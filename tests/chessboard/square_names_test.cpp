#include "chessboard/square_names.h"

#include <gtest/gtest.h>

namespace corvane::chessboard {
namespace {

    TEST(SquareNames, SquareNamesFollowTheOrientation)
    {
        EXPECT_EQ(displaySquareName(0, false), "a8");
        EXPECT_EQ(displaySquareName(52, false), "e2");
        EXPECT_EQ(displaySquareName(0, true), "h1");
        EXPECT_EQ(displaySquareName(63, true), "a8");
        EXPECT_EQ(displaySquareName(-1, false), "");
    }

    TEST(SquareNames, WhatTheScreenReaderSaysForASquare)
    {
        EXPECT_EQ(squareDescription({ 52, 1 }), "e2 White Pawn");
        EXPECT_EQ(squareDescription({ 52, 1, false, true }), "e2 White Pawn selected from square");
        EXPECT_EQ(squareDescription({ 36, 0 }), "e4 empty");
        EXPECT_EQ(squareDescription({ 3, 12, true }), "e1 Black King");
        EXPECT_EQ(squareDescription({ 3, 13 }), "d8 ");
    }

    TEST(SquareNames, SpokenSelection)
    {
        EXPECT_EQ(selectionAnnouncement(-1, 52, false), "selected e2");
        EXPECT_EQ(selectionAnnouncement(52, -1, false), "de-selected e2");
        EXPECT_EQ(selectionAnnouncement(-1, 0, true), "selected h1");
        EXPECT_EQ(selectionAnnouncement(-1, 102, false), "selected White Knight");
        EXPECT_EQ(selectionAnnouncement(-1, -1, false), "");
        EXPECT_EQ(selectionAnnouncement(52, 36, false), "");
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
