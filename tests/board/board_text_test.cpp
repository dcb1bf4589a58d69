#include "board/board_text.h"

#include "board/support/board_fixtures.h"

#include <gtest/gtest.h>

namespace corvane::board {
namespace {

    using testing::startGame;

    TEST(BoardText, GameAndMaterialLines)
    {
        auto game = startGame();
        game->setGameNumber(" 7");
        EXPECT_EQ(gameLine(*game), "#7 5 0 r Blitz");
        EXPECT_EQ(materialLine(*game), "39 - 39 ");
        game->setLastMove("1. e4");
        EXPECT_EQ(materialLine(*game), "39 - 39  1. e4");
    }

    TEST(BoardText, PlayerLines)
    {
        EXPECT_EQ(besidePlayerLine("Anna", "", "1500"), "Anna 1500");
        EXPECT_EQ(besidePlayerLine("Boris", "GM", "2600"), "Boris(GM) 2600");
        EXPECT_EQ(underPlayerLine("Anna", "", "[39]", "1500"), "Anna[39] 1500");
        EXPECT_EQ(underPlayerLine("Boris", "GM", "[39]", "2600"), "Boris(GM)[39] 2600");
        EXPECT_EQ(smallBoardPlayerLine("5:00", "Boris", "GM", "2600", true), "5:00 Boris(GM) 2600");
        EXPECT_EQ(smallBoardPlayerLine("5:00", "Anna", "", "1500", false), "5:00 Anna");
    }

    TEST(BoardText, SmallBoardInfoLine)
    {
        auto game = startGame();
        game->setGameResult("1-0");
        EXPECT_EQ(smallBoardInfoLine(*game, true), "Blitz 5 0 r 39 - 39 1-0");
        EXPECT_EQ(smallBoardInfoLine(*game, false), "5 0 r 39-39 1-0");
    }

    TEST(BoardText, SquareNamesFollowTheOrientation)
    {
        EXPECT_EQ(displaySquareName(0, false), "a8");
        EXPECT_EQ(displaySquareName(52, false), "e2");
        EXPECT_EQ(displaySquareName(0, true), "h1");
        EXPECT_EQ(displaySquareName(63, true), "a8");
        EXPECT_EQ(displaySquareName(-1, false), "");
    }

    TEST(BoardText, WhatTheScreenReaderSaysForASquare)
    {
        EXPECT_EQ(squareDescription(52, 1, false, false), "e2 White Pawn");
        EXPECT_EQ(squareDescription(52, 1, false, true), "e2 White Pawn selected from square");
        EXPECT_EQ(squareDescription(36, 0, false, false), "e4 empty");
        EXPECT_EQ(squareDescription(3, 12, true, false), "e1 Black King");
        EXPECT_EQ(squareDescription(3, 13, false, false), "d8 ");
    }

    TEST(BoardText, SpokenSelection)
    {
        EXPECT_EQ(selectionAnnouncement(-1, 52, false), "selected e2");
        EXPECT_EQ(selectionAnnouncement(52, -1, false), "de-selected e2");
        EXPECT_EQ(selectionAnnouncement(-1, 0, true), "selected h1");
        EXPECT_EQ(selectionAnnouncement(-1, 102, false), "selected White Knight");
        EXPECT_EQ(selectionAnnouncement(-1, -1, false), "");
        EXPECT_EQ(selectionAnnouncement(52, 36, false), "");
    }

    TEST(BoardText, ArrowActions)
    {
        EXPECT_EQ(arrowAction(1), "Backward All");
        EXPECT_EQ(arrowAction(2), "Backward One");
        EXPECT_EQ(arrowAction(3), "Forward One");
        EXPECT_EQ(arrowAction(4), "Forward All");
        EXPECT_EQ(arrowAction(5), "");
    }

} // namespace
} // namespace corvane::board
