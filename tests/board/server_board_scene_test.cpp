/*
 * Draws server boards from small game records and checks the squares, frames, dragged piece,
 * holdings and texts that come out. A test prepares the fixture's settings, input and request,
 * then calls scene(), which feeds the same input to the picture and to the layout and returns both
 * in one value. The prepared members carry over from one scene() call to the next within a test,
 * so a selection or an attached view lasts until it is changed. Squares in a scene are indexed as
 * drawn: on a turned board, square n is found at 63 - n.
 */
#include "board/server_board_scene.h"

#include "board/support/board_fixtures.h"
#include "chessboard/board_colors.h"
#include "chessboard/board_picture.h"
#include "protocol/server_move_text.h"
#include "protocol/server_variants.h"

#include <gtest/gtest.h>

#include <map>

namespace corvane::board {
namespace {

    using testing::startGame;

    // The scene the board component builds from the server board's picture, with its layout.
    struct ServerBoardScene : chessboard::BoardScene {
        // Worked out by a separate call, because the texts and measurements tested here are read
        // from the layout and not from the scene.
        BoardLayout layout;
    };

    class BoardSceneTest : public ::testing::Test {
    protected:
        // Sets the game, size and embedded flag anew on each call, but leaves input.view and the
        // request as the test set them. The game pointer is used during the call alone, so a
        // temporary game will do.
        ServerBoardScene scene(const std::shared_ptr<session::GameState>& game, int width = 1024,
            int height = 700, bool embedded = false)
        {
            input.game = game.get();
            input.settings = &settings;
            input.width = width;
            input.height = height;
            input.embedded = embedded;
            ServerBoardScene drawn;
            // sceneOf fills the base part; the layout is added afterwards from the same input, so
            // the two describe the same board.
            static_cast<chessboard::BoardScene&>(drawn)
                = chessboard::sceneOf(serverBoardPicture(input), request);
            drawn.layout = layOutBoard(input);
            return drawn;
        }

        // The texts of a scene by their slot (arrow labels joined).
        std::map<TextSlot, std::string> texts(const ServerBoardScene& s)
        {
            std::map<TextSlot, std::string> bySlot;
            // Appending matters for the arrows, whose labels share one slot and come out joined in
            // layout order. A slot without text gets no entry, which lets tests ask for its
            // absence with count().
            for (const PlacedText& text : s.layout.texts)
                bySlot[text.slot] += text.text;
            return bySlot;
        }

        settings::SharedSettings settings;
        SceneInput input;
        chessboard::SceneRequest request;
    };

    TEST_F(BoardSceneTest, WithoutAGameOnlyTheBackgroundShows)
    {
        // A null game reaches the picture and the layout as a null input.game, which both must
        // accept.
        const ServerBoardScene empty = scene(nullptr);
        EXPECT_FALSE(empty.hasGame);
        EXPECT_TRUE(empty.layout.texts.empty());
        EXPECT_TRUE(empty.holdings.empty());
    }

    TEST_F(BoardSceneTest, SquaresFollowTheSchemeAndTheSelection)
    {
        // Schemes count from 1 and the colour lists from 0, so scheme 3 is entry 2.
        settings.setBoardColorType(3);
        request.from = 52;
        const ServerBoardScene s = scene(startGame());
        EXPECT_EQ(s.squares[0].fill, settings.boardLightSquareColors()[2]) << "a8 is light";
        EXPECT_EQ(s.squares[1].fill, settings.boardDarkSquareColors()[2]);
        // The selection colour takes the place of the scheme's colour on e2, while the pawn is
        // still drawn there.
        EXPECT_EQ(s.squares[52].fill, chessboard::kSelectedSquare);
        EXPECT_EQ(s.squares[0].piece, chess::piece::blackRook);
        EXPECT_EQ(s.squares[52].piece, chess::piece::whitePawn);
        EXPECT_FALSE(s.squares[52].heldBack) << "without a drag the piece stays on its square";
        EXPECT_EQ(s.frameWidth, 3);

        // Type 9 takes its colours from the user's own pair instead of the lists. The selection on
        // 52 is still set, so an unselected square is checked.
        settings.setBoardColorType(9);
        EXPECT_EQ(scene(startGame()).squares[0].fill, settings.lightSquareColor()) << "custom pair";
    }

    TEST_F(BoardSceneTest, LastMoveAndPremoveFrames)
    {
        auto game = startGame("-1", "1");
        // The move e2 to e4 is 52 to 36. The board is turned, so its frames are expected at 63 -
        // 52 = 11 and 63 - 36 = 27.
        game->setLastMove(rules::boardMove(52, 36));
        BoardViewState view;
        // Input holds a pointer to the view, so later changes to the view show in the next scene
        // without attaching it again.
        input.view = &view;
        ServerBoardScene s = scene(game);
        EXPECT_TRUE(s.squares[11].lastMoveFrame);
        EXPECT_TRUE(s.squares[27].lastMoveFrame);
        EXPECT_FALSE(s.squares[52].lastMoveFrame);
        EXPECT_FALSE(s.squares[52].premoveFrame) << "no premove waits";
        // Squares 12 and 28 are drawn at 51 and 35. The scene has to be built again, as the
        // earlier one is a finished value.
        view.setPremove(game, { rules::boardMove(12, 28) });
        s = scene(game);
        EXPECT_TRUE(s.squares[51].premoveFrame) << "e7 and e5 are drawn turned round";
        EXPECT_TRUE(s.squares[35].premoveFrame);
        EXPECT_FALSE(s.squares[12].premoveFrame);
        // This second record comes from the same start line and so has the same game number, 7. An
        // equal number is not enough for the premove to show.
        EXPECT_FALSE(scene(startGame("-1", "1")).squares[51].premoveFrame)
            << "a premove shows in its own game only";
    }

    TEST_F(BoardSceneTest, TheViewShowsTheUnconfirmedMoveAndTheTickingClock)
    {
        BoardViewState view;
        input.view = &view;
        const auto game = startGame();
        // A copy is changed, not the record, so the pawn on e4 can come from the view alone.
        chess::Board moved = game->board();
        moved[36] = moved[52];
        moved[52] = chess::piece::empty;
        view.showMove(moved);
        view.setTickedClock(true, "4:59");
        ServerBoardScene s = scene(game);
        EXPECT_EQ(s.squares[36].piece, chess::piece::whitePawn);
        EXPECT_EQ(s.squares[52].piece, chess::piece::empty);
        // White is at the bottom, and the ticked time replaces that clock alone; the top one still
        // reads 5:00 from the record.
        EXPECT_EQ(texts(s)[TextSlot::BottomClock], "4:59");
        EXPECT_EQ(texts(s)[TextSlot::TopClock], "5:00");

        // Without a view the scene falls back to the record: the pawn is on e2 again and the clock
        // reads 5:00, although the view still holds its move and time.
        input.view = nullptr;
        s = scene(game);
        EXPECT_EQ(s.squares[52].piece, chess::piece::whitePawn) << "a small board shows the record";
        EXPECT_EQ(texts(s)[TextSlot::BottomClock], "5:00");
    }

    TEST_F(BoardSceneTest, ScrollBackShowsTheEarlierPositionWithTheLiveLastMove)
    {
        auto game = startGame("0");
        for (const char* played : { "e2e4", "e7e5" })
            protocol::recordMove(*game, played);
        game->position().board[36] = chess::piece::whitePawn;
        // One of the two moves counts as played, so Black's pawn is still on e7 (12) and e5 (28)
        // is empty.
        game->setScrollMoveTop(1);
        game->loadScrollBoard();
        const ServerBoardScene s = scene(game);
        EXPECT_EQ(s.squares[28].piece, chess::piece::empty);
        EXPECT_EQ(s.squares[12].piece, chess::piece::blackPawn);
        // The frames mark e7 to e5, the latest move of the live game, even though the board shown
        // has not reached it.
        EXPECT_TRUE(s.squares[12].lastMoveFrame);
        EXPECT_TRUE(s.squares[28].lastMoveFrame);
    }

    TEST_F(BoardSceneTest, APickedUpPieceFollowsThePointerInDragMode)
    {
        settings.setDragMove(true);
        request.from = 52;
        request.dragging = true;
        request.dragX = 300;
        request.dragY = 301;
        ServerBoardScene s = scene(startGame());
        // The pawn remains the square's piece but is held back, because it is drawn under the
        // pointer instead.
        EXPECT_TRUE(s.squares[52].heldBack);
        ASSERT_TRUE(s.dragged.has_value());
        EXPECT_EQ(s.dragged->piece, chess::piece::whitePawn);
        // The piece is centred on the pointer with whole-number halves: 87 / 2 is 43, so the
        // corner is at 257, 258.
        EXPECT_EQ(s.dragged->rect.x, 300 - 87 / 2);
        EXPECT_EQ(s.dragged->rect.y, 301 - 87 / 2);

        // The selection and the pointer position are left in the request; clearing the drag flag
        // alone must put the pawn back on its square.
        request.dragging = false;
        s = scene(startGame());
        EXPECT_FALSE(s.squares[52].heldBack) << "without a drag the piece stays on its square";
        EXPECT_FALSE(s.dragged.has_value());
    }

    TEST_F(BoardSceneTest, HoldingsColumn)
    {
        auto game = startGame();
        game->setRatingType("Crazyhouse");
        // Entries 0 to 4 are White's and 5 to 9 Black's: three White pawns, one White knight and
        // two Black queens.
        game->setHoldings({ 3, 1, 0, 0, 0, 0, 0, 0, 0, 2 });
        request.from = 101;
        ServerBoardScene s = scene(game);
        ASSERT_EQ(s.holdings.size(), 10u);
        // The scene lists the column from the bottom up, so entry 0 is drop square 101.
        EXPECT_EQ(s.holdings[0].holdingsSquare, 101) << "White's pawns at the bottom";
        EXPECT_EQ(s.holdings[0].count, 3);
        EXPECT_EQ(s.holdings[0].fill, chessboard::kSelectedSquare);
        EXPECT_EQ(s.holdings[1].piece, chess::piece::whiteKnight);
        // A piece with a count of zero keeps its place in the column as an empty dark square, so
        // the entries after it do not move up.
        EXPECT_EQ(s.holdings[2].piece, chess::piece::empty);
        EXPECT_EQ(s.holdings[2].fill, settings.currentDarkSquareColor());
        EXPECT_EQ(s.holdings[9].piece, chess::piece::blackQueen);

        // The two halves change places: the list now begins with Black's pawns on 106.
        game->setHasBoardLine(false);
        s = scene(game);
        EXPECT_EQ(s.holdings[0].holdingsSquare, 106) << "before a board line Black is below";
    }

    TEST_F(BoardSceneTest, TextBesideAWideBoard)
    {
        auto game = startGame();
        const ServerBoardScene s = scene(game, 1024, 700);
        EXPECT_FALSE(s.layout.vertical);
        auto t = texts(s);
        EXPECT_EQ(t[TextSlot::GameLine], "#7 5 0 r Blitz");
        EXPECT_EQ(t[TextSlot::LastMove], "39 - 39 ");
        EXPECT_EQ(t[TextSlot::TopName], "BlackUser(GM) 1600");
        EXPECT_EQ(t[TextSlot::TopClock], "5:00");
        EXPECT_EQ(t[TextSlot::BottomName], "WhiteUser 1500");
        for (const PlacedText& text : s.layout.texts) {
            if (text.slot == TextSlot::BottomClock) {
                // Eight squares of 87 end at 696; with the gaps of 8 and 20 the text starts at
                // 724.
                EXPECT_EQ(text.x, 8 * 87 + 8 + 20);
                // A font of 48 puts the clock's top at 652, so its lower edge just meets the
                // view's 700.
                EXPECT_EQ(text.y + text.fontSize, 700) << "raised to stay inside the view";
                EXPECT_EQ(text.fontSize, 48);
            }
            if (text.slot == TextSlot::BottomName) {
                // The name stands half a square above the raised clock: 700 - 48 - 43 = 609.
                EXPECT_EQ(text.y, 700 - 48 - 87 / 2);
            }
        }

        for (const PlacedText& text : scene(game, 1400, 1100).layout.texts) {
            if (text.slot == TextSlot::BottomName) {
                // With squares of 137 the last row starts at 959, and the name is placed 20 below
                // that, at 979.
                EXPECT_EQ(text.y, 7 * 137 + 20) << "level with the last row where there is room";
            }
        }

        game->setRatingType("Crazyhouse");
        for (const PlacedText& text : scene(game, 1024, 700).layout.texts) {
            if (text.slot == TextSlot::GameLine) {
                // The squares shrink from 87 to 77, so the board ends at 616. A gap of 8 and a
                // column one square wide then put the text at 701.
                EXPECT_EQ(text.x, 8 * 77 + 8 + 77) << "the holdings column pushes the text right";
            }
        }
    }

    TEST_F(BoardSceneTest, TextUnderATallBoard)
    {
        auto game = startGame("1", "1");
        game->setLastMoveText("1. e4");
        const ServerBoardScene s = scene(game, 768, 1024);
        EXPECT_TRUE(s.layout.vertical);
        auto t = texts(s);
        // Under a tall board the last move joins the game line after three spaces, and the two 39s
        // move into the names.
        EXPECT_EQ(t[TextSlot::GameLine], "#7 5 0 r Blitz   1. e4");
        // The slot is looked up with count(), as the index operator would itself add an empty
        // entry.
        EXPECT_EQ(t.count(TextSlot::LastMove), 0u);
        EXPECT_EQ(t[TextSlot::TopName], "WhiteUser[39] 1500") << "flipped: White at the top";
        EXPECT_EQ(t[TextSlot::BottomName], "BlackUser(GM)[39] 1600");
        EXPECT_EQ(t.count(TextSlot::Arrow), 0u);
    }

    TEST_F(BoardSceneTest, ArrowLabelsOnlyWithTheSplitBoard)
    {
        auto game = startGame("2");
        // The same examined game has no arrow labels at first; they come with the split board and
        // the wider view.
        EXPECT_FALSE(scene(game).layout.arrows.drawn);
        settings.setSplitBoard(true);
        const ServerBoardScene s = scene(game, 1600, 700);
        EXPECT_TRUE(s.layout.arrows.drawn);
        EXPECT_EQ(texts(s)[TextSlot::Arrow], "<<<>>>");
        // Relation "1" is the user's own game, which gets no labels even with the split board.
        EXPECT_FALSE(scene(startGame("1"), 1600, 700).layout.arrows.drawn);
    }

    TEST_F(BoardSceneTest, SmallBoardLines)
    {
        auto game = startGame("0");
        // The last move's text joins the game line and each clock joins its player's name, which
        // leaves three lines.
        auto t = texts(scene(game, 300, 400, true));
        EXPECT_EQ(t[TextSlot::GameLine], "Blitz 5 0 r 39 - 39 ");
        EXPECT_EQ(t[TextSlot::TopName], "5:00 BlackUser(GM) 1600");
        EXPECT_EQ(t[TextSlot::BottomName], "5:00 WhiteUser 1500");
        const ServerBoardScene small = scene(game, 300, 400, true);
        EXPECT_EQ(small.frameWidth, 2);
        // Eight squares of 31 take up 248 of the 300 across.
        EXPECT_EQ(small.layout.geometry.squareX, 31);
    }

} // namespace
} // namespace corvane::board
