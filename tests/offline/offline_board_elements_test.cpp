/*
 * Checks the flat list of accessible elements that offlineBoardElements builds for the offline
 * board: order, names, roles and frames. A test starts a game with newGame, and Elements then
 * makes the layout, the texts and the list in that order, since each stage reads the ones before
 * it. Squares are listed by drawn position, so a square's name goes through displaySquare, which
 * needs the game, before the list is indexed.
 */
#include "offline/offline_board_elements.h"

#include "chessboard/square_names.h"
#include "offline/offline_game.h"
#include "offline/support/game_setup.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    using chessboard::AccessibleElement;
    using chessboard::ElementRole;
    using testing::displaySquare;
    using testing::playReal;

    struct Elements {
        // Here from is a drawn position, not a real square, and -1 selects nothing. The
        // measurements are those of the layout tests' wide desktop row, so the arrows stand beside
        // the board.
        explicit Elements(const OfflineGame& game, int from = -1, bool announceEmpty = true)
            : layout(layOutOfflineBoard(
                { 1024, 641, 1024, 700, game.variant == Variant::Crazyhouse, false }))
            , texts(offlineBoardTexts(game, layout))
        {
            list = offlineBoardElements({ &game, &layout, &texts, from, announceEmpty });
        }
        const AccessibleElement& square(const OfflineGame& game, const char* name) const
        {
            return list[static_cast<std::size_t>(offlineSquareElement(displaySquare(game, name)))];
        }

        // Members are initialised in declaration order, and texts is built from layout, so layout
        // has to stay above it.
        OfflineBoardLayout layout;
        std::vector<OfflineText> texts;
        std::vector<AccessibleElement> list;
    };

    OfflineGame newGame(Variant variant, bool playerWhite)
    {
        OfflineGame game;
        game.variant = variant;
        game.setPlayers(playerWhite, true);
        // A random source that answers 0 each time makes every run start from the same game.
        game.startNewGame([](std::uint32_t) { return 0u; });
        return game;
    }

    TEST(OfflineBoardElements, ReadingOrderInChessAndCrazyhouse)
    {
        const OfflineGame chessGame = newGame(Variant::Chess, true);
        const Elements chess(chessGame);
        // Four elements, 64 squares, four arrows and four more elements make 76. The size is
        // asserted first so that a short list ends the test before it is indexed out of range.
        ASSERT_EQ(chess.list.size(), 76u);
        EXPECT_EQ(chess.list[0].name, "39-39    Chess");
        EXPECT_EQ(chess.list[2].name, "Quorix(C)");
        EXPECT_EQ(chess.list[4].role, ElementRole::Square);
        EXPECT_EQ(chess.list[68].role, ElementRole::Arrow);
        EXPECT_EQ(chess.list[68].name, "Backward All");
        EXPECT_EQ(chess.list[71].name, "Forward All");
        EXPECT_EQ(chess.list[72].name, "Player");

        const OfflineGame houseGame = newGame(Variant::Crazyhouse, true);
        const Elements house(houseGame);
        // Ten hand cells come between the squares and the arrows, moving the first arrow from 68
        // to 78 and the lower name from 72 to 82.
        ASSERT_EQ(house.list.size(), 86u);
        EXPECT_EQ(house.list[68].role, ElementRole::Holding);
        EXPECT_EQ(house.list[68].target, 101);
        EXPECT_EQ(house.list[78].role, ElementRole::Arrow);
        EXPECT_EQ(house.list[82].name, "Player");
        EXPECT_EQ(house.list[85].role, ElementRole::Text);
    }

    TEST(OfflineBoardElements, TopLeftSquareFollowsTheHumanColour)
    {
        const OfflineGame white = newGame(Variant::Chess, true);
        EXPECT_EQ(Elements(white).list[4].name, "a8 Black Rook");
        const OfflineGame black = newGame(Variant::Chess, false);
        EXPECT_EQ(Elements(black).list[4].name, "h1 White Rook");
    }

    TEST(OfflineBoardElements, SelectionAndLegalTargetsForEitherColour)
    {
        for (const bool playerWhite : { true, false }) {
            const OfflineGame game = newGame(Variant::Chess, playerWhite);
            const Elements elements(game, displaySquare(game, "e2"));
            EXPECT_EQ(elements.square(game, "e2").name, "e2 White Pawn selected from square");
            EXPECT_EQ(elements.square(game, "e3").name, "e3 empty legal square to move");
            EXPECT_EQ(elements.square(game, "e4").name, "e4 empty legal square to move");
            // Counting over the whole list proves that no other element is marked: e2 as selected,
            // e3 and e4 as targets.
            int marked = 0;
            for (const AccessibleElement& element : elements.list)
                marked += element.name.find("legal square") != std::string::npos
                    || element.name.find("selected") != std::string::npos;
            EXPECT_EQ(marked, 3) << (playerWhite ? "White" : "Black");
        }
    }

    TEST(OfflineBoardElements, EmptySquareWithoutEmptyAnnounced)
    {
        const OfflineGame game = newGame(Variant::Chess, true);
        // square returns a reference into the temporary Elements, which is valid only until this
        // full expression ends.
        EXPECT_EQ(Elements(game, -1, false).square(game, "e4").name, "e4 ");
    }

    TEST(OfflineBoardElements, HandCells)
    {
        OfflineGame game = newGame(Variant::Crazyhouse, true);
        // The third move takes a pawn, which puts exactly one in White's hand.
        ASSERT_EQ(playReal(game, { "e2e4", "d7d5", "e4d5" }), 3);
        const Elements elements(game);
        EXPECT_EQ(elements.list[static_cast<std::size_t>(offlineHoldingElement(101))].name,
            "1 White Pawn to drop");
        EXPECT_EQ(elements.list[static_cast<std::size_t>(offlineHoldingElement(105))].name,
            "No  White Queen to drop");
        EXPECT_EQ(chessboard::holdingDescription(8, 2), "2 Black Knight to drop");
    }

    TEST(OfflineBoardElements, ArrowFramesBesideAWideBoard)
    {
        const OfflineGame game = newGame(Variant::Chess, true);
        const Elements elements(game);
        const platform::ViewRect first = elements.list[68].frame;
        // The divisor is 2.0 because 45 / 2 in integers would give 22 instead of 22.5.
        EXPECT_DOUBLE_EQ(first.width, 45 / 2.0);
        EXPECT_DOUBLE_EQ(first.height, 45);
        EXPECT_DOUBLE_EQ(elements.list[69].frame.width, 1.2 * 45 / 2);
    }

} // namespace
} // namespace corvane::offline
