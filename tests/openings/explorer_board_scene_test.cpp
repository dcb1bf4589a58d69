#include "openings/explorer_board_scene.h"

#include "openings/support/explorer_screen_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane::openings {
namespace {

    using testing::play;
    using testing::square;

    class ExplorerBoardSceneTest : public ::testing::Test {
    protected:
        ExplorerBoardSceneTest()
        {
            settings.setBoardBackground(1);
            settings.setBoardColorType(1);
        }

        ExplorerBoardScene scene(int from = -1)
        {
            ExplorerSceneInput input;
            input.game = &game;
            input.settings = &settings;
            input.space = { 1000, 600, false, false };
            input.from = from;
            return buildExplorerBoardScene(input);
        }

        testing::ExplorerDatabases fixture;
        ExplorerGameState game { fixture.databases() };
        settings::SharedSettings settings;
    };

    TEST_F(ExplorerBoardSceneTest, StartPosition)
    {
        const ExplorerBoardScene s = scene();
        EXPECT_EQ(s.squares[0].piece, chess::piece::blackRook);
        EXPECT_EQ(s.squares[0].fill, settings.currentLightSquareColor());
        EXPECT_EQ(s.squares[1].fill, settings.currentDarkSquareColor());
        EXPECT_EQ(s.squares[63].piece, chess::piece::whiteRook);
        EXPECT_TRUE(s.targetBars.empty());
        EXPECT_FALSE(s.draggedRect);
        EXPECT_TRUE(std::none_of(s.squares.begin(), s.squares.end(),
            [](const ExplorerSceneSquare& q) { return q.lastMoveFrame; }));
        EXPECT_EQ(s.materialCount.text, "39-39");
        EXPECT_FALSE(s.materialCount.shown);
        EXPECT_EQ(s.textColor, (platform::Color { 0, 0, 0, 255 }));
    }

    TEST_F(ExplorerBoardSceneTest, SelectionAndTargets)
    {
        const ExplorerBoardScene s = scene(square("g1"));
        EXPECT_EQ(s.squares[static_cast<std::size_t>(square("g1"))].fill, kExplorerSelectedSquare);
        // Two targets (f3 and h3), three bars each, none along a square's top edge.
        ASSERT_EQ(s.targetBars.size(), 6u);
        const platform::ViewRect f3 = s.geometry.squareRect(square("f3"));
        EXPECT_EQ(s.targetBars[0], (platform::ViewRect { f3.x, f3.y, 3, f3.height }));
        EXPECT_EQ(
            s.targetBars[2], (platform::ViewRect { f3.x, f3.y + f3.height - 3, f3.width, 3 }));
    }

    TEST_F(ExplorerBoardSceneTest, DraggedPieceFollowsThePointer)
    {
        ExplorerSceneInput input;
        input.game = &game;
        input.settings = &settings;
        input.space = { 1000, 600, false, false };
        input.from = square("e2");
        input.dragging = true;
        input.dragX = 500;
        input.dragY = 300;
        const ExplorerBoardScene s = buildExplorerBoardScene(input);
        EXPECT_TRUE(s.squares[static_cast<std::size_t>(square("e2"))].heldBack);
        ASSERT_TRUE(s.draggedRect);
        EXPECT_EQ(*s.draggedRect, (platform::ViewRect { 464.5, 264.5, 71, 71 }));
        EXPECT_EQ(s.draggedPiece, chess::piece::whitePawn);
    }

    TEST_F(ExplorerBoardSceneTest, LastMoveFrameAndEarlierPly)
    {
        play(game, { "e2e4", "e7e5" });
        ExplorerBoardScene s = scene();
        EXPECT_TRUE(s.squares[static_cast<std::size_t>(square("e7"))].lastMoveFrame);
        EXPECT_TRUE(s.squares[static_cast<std::size_t>(square("e5"))].lastMoveFrame);
        EXPECT_FALSE(s.squares[static_cast<std::size_t>(square("e4"))].lastMoveFrame);
        EXPECT_EQ(s.frameColor, kExplorerLastMoveFrame);
        game.stepBack();
        s = scene();
        EXPECT_TRUE(s.squares[static_cast<std::size_t>(square("e4"))].lastMoveFrame);
        EXPECT_EQ(s.frameColor, kExplorerEarlierMoveFrame);
    }

    TEST_F(ExplorerBoardSceneTest, FlippedBoard)
    {
        play(game, { "e2e4" });
        game.setUserFlip(true);
        const ExplorerBoardScene s = scene(square("g8"));
        EXPECT_EQ(s.squares[0].piece, chess::piece::whiteRook);
        EXPECT_EQ(s.squares[0].boardSquare, 63);
        // The frame lands on the squares of the last move, turned round too.
        EXPECT_TRUE(s.squares[static_cast<std::size_t>(63 - square("e4"))].lastMoveFrame);
        EXPECT_EQ(
            s.squares[static_cast<std::size_t>(63 - square("g8"))].fill, kExplorerSelectedSquare);
        const platform::ViewRect f6 = s.geometry.squareRect(63 - square("f6"));
        EXPECT_EQ(s.targetBars[0].x, f6.x);
        EXPECT_EQ(s.targetBars[0].y, f6.y);
    }

    TEST_F(ExplorerBoardSceneTest, MaterialCount)
    {
        play(game, { "e2e4", "d7d5", "e4d5" });
        EXPECT_EQ(materialCountText(game.board()), "39-38");
    }

    TEST_F(ExplorerBoardSceneTest, ResultAndTexts)
    {
        play(game, { "f2f3", "e7e5", "g2g4", "d8h4" });
        const ExplorerBoardScene s = scene();
        ASSERT_GE(s.texts.size(), 6u);
        EXPECT_EQ(s.texts[1].text, "Player2 Wins");
        EXPECT_EQ(s.texts[2].text, "<<");
        EXPECT_EQ(s.texts[5].text, ">>");
    }

    TEST_F(ExplorerBoardSceneTest, DarkBackgroundTurnsTextsWhite)
    {
        settings.setBoardBackground(6);
        EXPECT_EQ(scene().textColor, (platform::Color { 255, 255, 255, 255 }));
    }

    TEST(ExplorerBackgroundTest, ChoicesOneToEight)
    {
        EXPECT_EQ(explorerBackground(1), (platform::Color { 55, 184, 240, 255 }));
        EXPECT_EQ(explorerBackground(8), (platform::Color { 255, 235, 205, 255 }));
        EXPECT_FALSE(explorerBackground(9));
        EXPECT_FALSE(explorerBackground(10));
        EXPECT_FALSE(explorerBackground(0));
    }

    TEST_F(ExplorerBoardSceneTest, CustomSquareColours)
    {
        for (const int type : { 0, 8 }) {
            settings.setBoardColorType(type);
            const ExplorerBoardScene s = scene();
            EXPECT_EQ(s.squares[0].fill, settings.lightSquareColor()) << type;
            EXPECT_EQ(s.squares[1].fill, settings.darkSquareColor()) << type;
        }
    }

} // namespace
} // namespace corvane::openings
