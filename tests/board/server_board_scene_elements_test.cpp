// What a screen reader finds on a server board, as the board component reads the server
// board's picture: 74 elements in a fixed order, ten more in crazyhouse.
#include "board/server_board_scene.h"

#include "board/support/board_fixtures.h"
#include "chessboard/board_picture.h"
#include "protocol/server_move_text.h"
#include "protocol/server_variants.h"

#include <gtest/gtest.h>

namespace corvane::board {
namespace {

    using chessboard::AccessibleElement;
    using chessboard::ElementRole;
    using testing::startGame;

    // Settings, input and request stay as members, so whatever a test sets on them before calling
    // elements() holds for its later calls too, unless elements() itself sets it again.
    class ServerBoardElementsTest : public ::testing::Test {
    protected:
        // Fills in the game, settings and size, then draws the picture and reads its elements
        // before returning. A temporary such as startGame() therefore lives long enough, but the
        // raw pointer left in input must be replaced before input is used again, as the next call
        // does.
        std::vector<AccessibleElement> elements(
            const std::shared_ptr<session::GameState>& game, int width = 1024, int height = 700)
        {
            input.game = game.get();
            input.settings = &settings;
            input.width = width;
            input.height = height;
            return chessboard::elementsOf(serverBoardPicture(input), request);
        }

        settings::SharedSettings settings;
        SceneInput input;
        chessboard::SceneRequest request;
    };

    TEST_F(ServerBoardElementsTest, SeventyFourElementsForTheStartPosition)
    {
        // The order is four text lines (0 to 3), 64 squares (4 to 67), two bottom lines (68 and
        // 69) and four arrows (70 to 73), which makes 74.
        const auto e = elements(startGame());
        ASSERT_EQ(e.size(), 74u);
        EXPECT_EQ(e[0].name, "#7 5 0 r Blitz");
        EXPECT_EQ(e[1].name, "39 - 39 ");
        EXPECT_EQ(e[2].name, "BlackUser(GM) 1600");
        EXPECT_EQ(e[3].name, "5:00");
        // A square's element is its number plus 4 while White is at the bottom: e8 is square 4 and
        // element 8, e4 is 36 and 40, e2 is 52 and 56.
        EXPECT_EQ(e[4].name, "a8 Black Rook");
        EXPECT_EQ(e[11].name, "h8 Black Rook");
        EXPECT_EQ(e[8].name, "e8 Black King");
        EXPECT_EQ(e[40].name, "e4 empty");
        EXPECT_EQ(e[56].name, "e2 White Pawn");
        EXPECT_EQ(e[67].name, "h1 White Rook");
        EXPECT_EQ(e[68].name, "WhiteUser 1500");
        EXPECT_EQ(e[69].name, "5:00");
        for (int i = 4; i < 68; ++i) {
            EXPECT_EQ(e[i].role, ElementRole::Square);
            EXPECT_EQ(e[i].target, i - 4);
            EXPECT_TRUE(e[i].shown);
            EXPECT_EQ(e[i].frame.width, 87);
        }
        for (int i = 70; i < 74; ++i) {
            EXPECT_EQ(e[i].role, ElementRole::Arrow);
            EXPECT_FALSE(e[i].shown) << "no arrows while the user plays";
            EXPECT_EQ(e[i].name, "");
        }
    }

    TEST_F(ServerBoardElementsTest, SelectionAndOrientation)
    {
        // Square 63 is h1. Turned round, element 4 + i stands for square 63 - i, so h1 comes first
        // and a8 last.
        request.from = 63;
        const auto e = elements(startGame("1", "1"));
        EXPECT_EQ(e[4].name, "h1 White Rook selected from square");
        EXPECT_EQ(e[4].target, 63) << "elements stand for real squares";
        EXPECT_EQ(e[67].name, "a8 Black Rook");
        EXPECT_EQ(e[2].name, "WhiteUser 1500") << "the top line is read as the top line";
    }

    TEST_F(ServerBoardElementsTest, SquaresDescribeTheScrollBackBoard)
    {
        auto game = startGame("0");
        protocol::recordMove(*game, "e2e4");
        // The live board is put into the position after e2e4, so it differs from the scrolled one.
        // Names read from the live board would fail both checks below.
        game->position().board[36] = chess::piece::whitePawn;
        game->position().board[52] = chess::piece::empty;
        // The place in the move list is chosen before the board is loaded for it; 0 means before
        // the first move.
        game->setScrollMoveTop(0);
        game->loadScrollBoard();
        const auto e = elements(game);
        EXPECT_EQ(e[56].name, "e2 White Pawn");
        EXPECT_EQ(e[40].name, "e4 empty");
    }

    TEST_F(ServerBoardElementsTest, ArrowsHaveFramesWhereverTheyAct)
    {
        settings.setSplitBoard(true);
        auto e = elements(startGame("0"), 1600, 700);
        for (int arrow = 1; arrow <= 4; ++arrow) {
            // Arrows are numbered from 1, so arrow 1 is element 70 and arrow 4 is element 73.
            const AccessibleElement& element = e[static_cast<std::size_t>(69 + arrow)];
            EXPECT_TRUE(element.shown) << arrow;
            EXPECT_GT(element.frame.width, 0) << arrow;
            EXPECT_EQ(element.target, arrow);
        }
        EXPECT_EQ(e[70].name, "Backward All");
        EXPECT_EQ(e[73].name, "Forward All");

        auto crazyhouse = startGame("0");
        // Settings and size stay as they were for the first game, so the variant is what hides the
        // arrows.
        crazyhouse->setVariant(protocol::serverVariant("23"));
        e = elements(crazyhouse, 1600, 700);
        EXPECT_FALSE(e[70].shown) << "observed crazyhouse games do not step";
    }

    TEST_F(ServerBoardElementsTest, SmallBoardsReadTheirThreeLines)
    {
        input.embedded = true;
        const auto e = elements(startGame("0"), 400, 430);
        ASSERT_EQ(e.size(), 74u);
        EXPECT_TRUE(e[0].name.starts_with("Blitz 5 0 r"));
        EXPECT_EQ(e[2].name, "5:00 BlackUser(GM) 1600");
        EXPECT_EQ(e[68].name, "5:00 WhiteUser 1500");
        // The move line and the top clock keep their places in the list but are not shown, since
        // their text is now part of other lines. That keeps the squares at 4 to 67.
        EXPECT_FALSE(e[1].shown);
        EXPECT_FALSE(e[3].shown);
        EXPECT_EQ(e[56].name, "e2 White Pawn");
    }

    TEST_F(ServerBoardElementsTest, PiecesInHandInCrazyhouse)
    {
        auto game = startGame();
        game->setRatingType("Crazyhouse");
        // Entry i of the holdings belongs to drop square 101 + i: two White pawns on 101, one
        // Black queen on 110. The elements run the other way, so 110 is element 74 and 101 is
        // element 83.
        game->setHoldings({ 2, 0, 0, 0, 0, 0, 0, 0, 0, 1 });
        request.from = 101;
        const auto e = elements(game);
        ASSERT_EQ(e.size(), 84u);
        EXPECT_EQ(e[74].name, "1 Black Queen to drop");
        EXPECT_EQ(e[74].target, 110);
        EXPECT_EQ(e[83].name, "2 White Pawn to drop selected from square");
        EXPECT_EQ(e[83].role, ElementRole::Holding);
    }

} // namespace
} // namespace corvane::board
