// What a screen reader finds on the explorer's board, as the board component reads the
// explorer's picture: 72 elements, and the last move in the explorer's words.
#include "openings/explorer_board_accessibility.h"

#include "chessboard/board_picture.h"
#include "openings/explorer_board_scene.h"
#include "openings/support/explorer_screen_fixture.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    using testing::square;

    class ExplorerBoardAccessibilityTest : public ::testing::Test {
    protected:
        // Builds the explorer's picture for a wide view and lets the board component list its
        // elements. The selected square, or -1 for none, goes into both the scene input and the
        // request. The settings can be local because picture and elements are both made before
        // they go out of scope.
        std::vector<chessboard::AccessibleElement> elements(int from = -1)
        {
            settings::SharedSettings settings;
            ExplorerSceneInput input;
            input.game = &game;
            input.settings = &settings;
            input.space = { 1000, 600, false, false };
            input.from = from;
            chessboard::SceneRequest request;
            request.from = from;
            return chessboard::elementsOf(explorerBoardPicture(input), request);
        }

        // Must stay above game, whose initializer calls databases() on it: members are built in
        // the order of their declaration.
        testing::ExplorerDatabases fixture;
        ExplorerGameState game { fixture.databases() };
    };

    TEST_F(ExplorerBoardAccessibilityTest, StartPosition)
    {
        const auto list = elements();
        // Three elements come before the board, then 64 squares, 4 arrows and the opening name: 3
        // + 64 + 4 + 1 = 72. On an unflipped board square s is at index 3 + s, so 55 is square 52
        // (e2) and 38 is square 35 (d4).
        ASSERT_EQ(list.size(), 72U);
        EXPECT_EQ(list[3].name, "a8 Black Rook");
        EXPECT_EQ(list[55].name, "e2 White Pawn");
        EXPECT_EQ(list[38].name, "d4 empty");
        EXPECT_EQ(list[67].name, "Backward All");
        EXPECT_EQ(list[70].name, "Forward All");
        EXPECT_EQ(list[71].name, "Opening Name: not named");
        // The labels of a PGN game are empty and not shown.
        EXPECT_FALSE(list[0].shown);
        EXPECT_FALSE(list[1].shown);
    }

    TEST_F(ExplorerBoardAccessibilityTest, SelectedPieceAndItsTargets)
    {
        // Only the selected square and the squares its piece can reach get an addition. The pawn
        // cannot get to e5 in one move and d2 holds a pawn of its own side, so both keep their
        // plain names.
        const auto list = elements(square("e2"));
        EXPECT_EQ(list[55].name, "e2 White Pawn selected from square");
        EXPECT_EQ(list[3 + square("e3")].name, "e3 empty legal square to move");
        EXPECT_EQ(list[3 + square("e4")].name, "e4 empty legal square to move");
        EXPECT_EQ(list[3 + square("e5")].name, "e5 empty");
        EXPECT_EQ(list[3 + square("d2")].name, "d2 White Pawn");
    }

    TEST_F(ExplorerBoardAccessibilityTest, FlippedBoard)
    {
        // The list follows the screen, so after the flip index 3 is the top left square, h1. Its
        // target is still the real square number, 63, and the rule of index 3 + s no longer holds.
        game.setUserFlip(true);
        const auto list = elements();
        EXPECT_EQ(list[3].name, "h1 White Rook");
        EXPECT_EQ(list[66].name, "a8 Black Rook");
        EXPECT_EQ(list[3].target, 63) << "elements stand for real squares";
    }

    // The loaded game's result in words, set off from the opening's name.
    TEST_F(ExplorerBoardAccessibilityTest, OpeningNameOfAGame)
    {
        struct Row {
            const char* result;
            const char* name;
        };
        // The last row is no PGN result. It is passed on as it stands, except that the control
        // character 0x01 becomes its visible sign, U+2401.
        const Row rows[] = {
            { "1-0", "game result White won, Opening Name: not named" },
            { "0-1", "game result Black won, Opening Name: not named" },
            { "1/2-1/2", "game result drawn, Opening Name: not named" },
            { "*", "game result not finished, Opening Name: not named" },
            { "2-0\x01", "game result 2-0\u2401, Opening Name: not named" },
        };
        // A new file for each row makes the added game number 0. The result is written in the tag
        // and after the moves, so the two agree.
        for (const Row& row : rows) {
            PgnFile file;
            file.spliceIntoGames(
                std::string("[Event \"e\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"") + row.result
                + "\"]\n\n1. e4 " + row.result + "\n");
            ASSERT_TRUE(game.loadPgnGame(file, 0)) << row.result;
            EXPECT_EQ(elements()[71].name, row.name);
        }
    }

    TEST(SpokenMoveTest, Rewrites)
    {
        struct Row {
            const char* name;
            const char* label;
            const char* spoken;
        };
        // The order of the rewriting shows in two rows. O-O-O contains O-O, so the long form must
        // not be taken for the short one. In Rxe8=Q just one piece letter is spoken, and the queen
        // goes first, which leaves R as a letter. The file a becomes "hey", set apart from its
        // rank, and Black's two dots become three.
        const Row rows[] = {
            { "pawn move", "1 e4", "1 e4" },
            { "Black's move", "1.. e5", "1... e5" },
            { "knight", "2 Nf3", "2 Knight f3" },
            { "capture with check on the a-file", "12.. Bxa6+", "12... Bishop takes hey 6 check" },
            { "long castling", "9 O-O-O", "9 Queen side Castle" },
            { "short castling", "5 O-O", "5 King side castle" },
            { "coordinates", "3 g1f3", "3 g1f3" },
            { "one piece letter spoken, queen before rook", "40 Rxe8=Q", "40 R takes e8= Queen" },
            { "queen takes", "7 Qxf3", "7 Queen takes f3" },
        };
        for (const Row& row : rows)
            EXPECT_EQ(spokenMove(row.label), row.spoken) << row.name;
    }

} // namespace
} // namespace corvane::openings
