/*
 * Checks the exact text of the lines shown around the boards, blanks included, from the game line
 * and material count to the player and small board lines.
 */
#include "board/board_text.h"

#include "board/support/board_fixtures.h"

#include <gtest/gtest.h>

namespace corvane::board {
namespace {

    using testing::startGame;

    TEST(BoardText, GameAndMaterialLines)
    {
        auto game = startGame();
        // The number carries a leading blank, which must be gone in "#7".
        game->setGameNumber(" 7");
        EXPECT_EQ(gameLine(*game), "#7 5 0 r Blitz");
        // The blank after the count stays when there is no move, and a move follows after a second
        // one.
        EXPECT_EQ(materialLine(*game), "39 - 39 ");
        game->setLastMoveText("1. e4");
        EXPECT_EQ(materialLine(*game), "39 - 39  1. e4");
    }

    TEST(BoardText, PlayerLines)
    {
        // An empty title leaves out its brackets too, giving "Anna 1500" and not "Anna() 1500".
        EXPECT_EQ(besidePlayerLine("Anna", "", "1500"), "Anna 1500");
        EXPECT_EQ(besidePlayerLine("Boris", "GM", "2600"), "Boris(GM) 2600");
        EXPECT_EQ(underPlayerLine("Anna", "", "[39]", "1500"), "Anna[39] 1500");
        EXPECT_EQ(underPlayerLine("Boris", "GM", "[39]", "2600"), "Boris(GM)[39] 2600");
        EXPECT_EQ(smallBoardPlayerLine("5:00", "Boris", "GM", "2600"), "5:00 Boris(GM) 2600");
        EXPECT_EQ(smallBoardPlayerLine("5:00", "Anna", "", "1500"), "5:00 Anna 1500");
    }

    TEST(BoardText, SmallBoardInfoLine)
    {
        auto game = startGame();
        game->setGameResult("1-0");
        EXPECT_EQ(smallBoardInfoLine(*game), "Blitz 5 0 r 39 - 39 1-0");
    }

} // namespace
} // namespace corvane::board
