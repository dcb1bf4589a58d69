/*
 * Checks what the explorer's board looks like without drawing it. The game, the settings and the
 * selected square go into explorerBoardPicture, chessboard::sceneOf turns that picture into a
 * BoardScene, and the tests read squares, marks, labels and texts from the result. A scene is a
 * snapshot, so a test that changes the game or the settings has to build a new one before looking
 * again. One test goes through ExplorerBoardScenery instead, because it needs names set from
 * outside.
 */
#include "openings/explorer_board_scene.h"

#include "openings/explorer_board_scenery.h"
#include "openings/pgn_file.h"

#include "chessboard/board_orientation.h"
#include "chessboard/board_picture.h"
#include "openings/support/explorer_screen_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane::openings {
namespace {

    using chessboard::BoardScene;
    using testing::play;
    using testing::square;

    class ExplorerBoardSceneTest : public ::testing::Test {
    protected:
        ExplorerBoardSceneTest()
        {
            // Choice 1 for both gives a known starting point with black texts. Tests of other
            // choices overwrite these values before they build a scene.
            settings.setBoardBackground(1);
            settings.setBoardColorType(1);
        }

        // The scene the board component builds from the explorer's picture.
        BoardScene scene(int from = -1, bool dragging = false)
        {
            // The selected square goes into both the explorer's input and the board's request, so
            // that the two agree; -1 means none. The pointer is at 500, 300, the middle of the
            // 1000 by 600 space, and matters when dragging is set.
            ExplorerSceneInput input;
            input.game = &game;
            input.settings = &settings;
            input.space = { 1000, 600, false, false };
            input.from = from;
            chessboard::SceneRequest request;
            request.from = from;
            request.dragging = dragging;
            request.dragX = 500;
            request.dragY = 300;
            return chessboard::sceneOf(explorerBoardPicture(input), request);
        }

        testing::ExplorerDatabases fixture;
        ExplorerGameState game { fixture.databases() };
        settings::SharedSettings settings;
    };

    TEST_F(ExplorerBoardSceneTest, StartPosition)
    {
        const BoardScene s = scene();
        EXPECT_EQ(s.squares[0].piece, chess::piece::blackRook);
        EXPECT_EQ(s.squares[0].fill, settings.currentLightSquareColor());
        EXPECT_EQ(s.squares[1].fill, settings.currentDarkSquareColor());
        EXPECT_EQ(s.squares[63].piece, chess::piece::whiteRook);
        EXPECT_TRUE(s.marks.empty());
        EXPECT_FALSE(s.dragged);
        EXPECT_TRUE(std::none_of(s.squares.begin(), s.squares.end(),
            [](const chessboard::SceneSquare& q) { return q.lastMoveFrame; }));
        // Each side counts 9 for the queen, 10 for the rooks, 12 for bishops and knights and 8 for
        // the pawns: 39.
        EXPECT_EQ(materialCountText(game.board()), "39-39");
        EXPECT_EQ(s.labels.size(), 2U) << "the material count shows with a loaded game only";
        EXPECT_EQ(s.textColor, (platform::Color { 0, 0, 0, 255 }));
    }

    // The marks come target by target, f3 first. marks[0] is the bar down the left edge of f3 and
    // marks[2] the one along its bottom, each 3 thick, which is why the last bar starts at the
    // square's height less 3.
    TEST_F(ExplorerBoardSceneTest, SelectionAndTargets)
    {
        const BoardScene s = scene(square("g1"));
        EXPECT_EQ(
            s.squares[static_cast<std::size_t>(square("g1"))].fill, chessboard::kSelectedSquare);
        // Two targets (f3 and h3), three bars each, none along a square's top edge.
        ASSERT_EQ(s.marks.size(), 6u);
        const platform::ViewRect f3 = s.geometry.squareRect(square("f3"));
        EXPECT_EQ(s.marks[0].rect, (platform::ViewRect { f3.x, f3.y, 3, f3.height }));
        EXPECT_EQ(
            s.marks[2].rect, (platform::ViewRect { f3.x, f3.y + f3.height - 3, f3.width, 3 }));
        EXPECT_EQ(s.marks[0].colour, chessboard::kTargetBar);
    }

    // The piece is centred on the pointer. It is 71 wide, half of that in whole numbers is 35, and
    // 500 - 35 = 465 and 300 - 35 = 265 give the corner. Its own square is marked heldBack, so the
    // pawn is not meant to appear there as well.
    TEST_F(ExplorerBoardSceneTest, DraggedPieceFollowsThePointer)
    {
        const BoardScene s = scene(square("e2"), true);
        EXPECT_TRUE(s.squares[static_cast<std::size_t>(square("e2"))].heldBack);
        ASSERT_TRUE(s.dragged);
        EXPECT_EQ(s.dragged->rect, (platform::ViewRect { 465, 265, 71, 71 }));
        EXPECT_EQ(s.dragged->piece, chess::piece::whitePawn);
    }

    // The frame belongs to the ply on view, not to the end of the line. At ply 2 it surrounds e7
    // and e5; one step back it moves to e4, and its colour changes to show that later moves exist.
    TEST_F(ExplorerBoardSceneTest, LastMoveFrameAndEarlierPly)
    {
        play(game, { "e2e4", "e7e5" });
        BoardScene s = scene();
        EXPECT_TRUE(s.squares[static_cast<std::size_t>(square("e7"))].lastMoveFrame);
        EXPECT_TRUE(s.squares[static_cast<std::size_t>(square("e5"))].lastMoveFrame);
        EXPECT_FALSE(s.squares[static_cast<std::size_t>(square("e4"))].lastMoveFrame);
        EXPECT_EQ(s.lastMoveColor, chessboard::kLastMoveFrame);
        game.stepBack();
        s = scene();
        EXPECT_TRUE(s.squares[static_cast<std::size_t>(square("e4"))].lastMoveFrame);
        EXPECT_EQ(s.lastMoveColor, kExplorerEarlierMoveFrame);
    }

    // Flipping changes where a square is drawn, not its number in the game. scene() therefore
    // still takes g8 as a board square, while an index into s.squares has to go through
    // displaySquare first.
    TEST_F(ExplorerBoardSceneTest, FlippedBoard)
    {
        play(game, { "e2e4" });
        game.setUserFlip(true);
        const BoardScene s = scene(square("g8"));
        const auto drawnAt = [](const char* name) {
            return static_cast<std::size_t>(chessboard::displaySquare(square(name), true));
        };
        EXPECT_EQ(s.squares[0].piece, chess::piece::whiteRook);
        // The frame lands on the squares of the last move, turned round too.
        EXPECT_TRUE(s.squares[drawnAt("e4")].lastMoveFrame);
        EXPECT_EQ(s.squares[drawnAt("g8")].fill, chessboard::kSelectedSquare);
        const platform::ViewRect f6 = s.squares[drawnAt("f6")].rect;
        // The bar is found by its corner and not by its index, so the check does not depend on the
        // order of the marks on a turned board.
        EXPECT_TRUE(std::any_of(s.marks.begin(), s.marks.end(),
            [&f6](const chessboard::SceneMark& m) { return m.rect.x == f6.x && m.rect.y == f6.y; }))
            << "a bar where f6 is drawn";
    }

    // White's count comes first. White takes the d5 pawn, so Black's falls from 39 to 38.
    TEST_F(ExplorerBoardSceneTest, MaterialCount)
    {
        play(game, { "e2e4", "d7d5", "e4d5" });
        EXPECT_EQ(materialCountText(game.board()), "39-38");
    }

    TEST_F(ExplorerBoardSceneTest, ResultAndTexts)
    {
        play(game, { "f2f3", "e7e5", "g2g4", "d8h4" });
        const BoardScene s = scene();
        // Index 5 is read below, so the test must stop here if there are fewer texts. The result
        // is at 1, and the arrow captions begin at 2 and end at 5.
        ASSERT_GE(s.texts.size(), 6u);
        EXPECT_EQ(s.texts[1].text, "Player2 Wins");
        EXPECT_EQ(s.texts[2].text, "<<");
        EXPECT_EQ(s.texts[5].text, ">>");
    }

    // A loaded game's names and result come from a file: drawn and read on one line, control
    // characters as their stand-ins, an odd result kept short.
    TEST_F(ExplorerBoardSceneTest, NamesAndResultFromAFileStayOnOneLine)
    {
        PgnFile file;
        // The result is 1-0 followed by 500 letters. The drawn text keeps 20 characters, the 3 of
        // 1-0 and 17 letters, and then shows an ellipsis.
        file.spliceIntoGames("[White \"A\"]\n[Black \"B\"]\n[Result \"1-0" + std::string(500, 'x')
            + "\"]\n\n1. e4 *\n");
        ASSERT_TRUE(game.loadPgnGame(file, 0));
        ExplorerBoardScenery scenery(game, settings);
        // These names are shown in place of the A and B in the file's tags. A control character
        // becomes the Unicode symbol at hexadecimal 2400 plus its code: 01 turns into 2401, and
        // the line feed, 0A, into 240A.
        scenery.setNames("Ann\x01"
                         "nl",
            "B\nob");
        chessboard::SceneRequest request;
        request.width = 1000;
        request.height = 600;
        const chessboard::BoardPicture picture = scenery.picture(request);
        const auto& labels = picture.around.labels;
        ASSERT_GE(labels.size(), 2u);
        EXPECT_EQ(labels[0].text, "Ann\u2401nl");
        EXPECT_EQ(labels[1].text, "B\u240Aob");
        // The reading entries are a list of their own beside the labels, so the cleaned name is
        // looked for there too.
        const auto named = [&](const std::string& name) {
            return std::any_of(picture.around.reading.begin(), picture.around.reading.end(),
                [&](const chessboard::ReadingEntry& entry) { return entry.name == name; });
        };
        EXPECT_TRUE(named("Ann\u2401nl"));
        const BoardScene drawn = chessboard::sceneOf(picture, request);
        EXPECT_TRUE(std::any_of(drawn.texts.begin(), drawn.texts.end(), [](const auto& text) {
            return text.text.starts_with("1-0" + std::string(17, 'x') + "\u2026");
        }));
    }

    TEST_F(ExplorerBoardSceneTest, DarkBackgroundTurnsTextsWhite)
    {
        settings.setBoardBackground(6);
        EXPECT_EQ(scene().textColor, (platform::Color { 255, 255, 255, 255 }));
    }

    // The result is empty outside 1 to 8, so a caller has to check it before using the colour.
    // Both ends of the range are tried, along with 0, 9 and 10.
    TEST(ExplorerBackgroundTest, ChoicesOneToEight)
    {
        EXPECT_EQ(explorerBackground(1), (platform::Color { 55, 184, 240, 255 }));
        EXPECT_EQ(explorerBackground(8), (platform::Color { 255, 235, 205, 255 }));
        EXPECT_FALSE(explorerBackground(9));
        EXPECT_FALSE(explorerBackground(10));
        EXPECT_FALSE(explorerBackground(0));
    }

    // Both types draw the squares in the light and dark colours stored in the settings.
    TEST_F(ExplorerBoardSceneTest, CustomSquareColours)
    {
        for (const int type : { 0, 8 }) {
            settings.setBoardColorType(type);
            const BoardScene s = scene();
            EXPECT_EQ(s.squares[0].fill, settings.lightSquareColor()) << type;
            EXPECT_EQ(s.squares[1].fill, settings.darkSquareColor()) << type;
        }
    }

} // namespace
} // namespace corvane::openings
