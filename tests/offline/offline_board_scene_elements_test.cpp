// What a screen reader finds on the offline board, as the board component reads the offline
// board's picture: 76 elements in reading order, 86 in crazyhouse.
#include "offline/offline_board_scene.h"

#include "chessboard/board_picture.h"
#include "offline/offline_game.h"
#include "offline/support/game_setup.h"
#include "rules/position_fen.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    using chessboard::AccessibleElement;
    using chessboard::ElementRole;
    using testing::displaySquare;
    using testing::playReal;

    // Places in the reading order: four elements come before the squares, and 4 + 64 = 68 is where
    // the hand cells begin. In plain chess the arrows take that place.
    constexpr int kFirstSquare = 4;
    constexpr int kFirstHolding = 68;

    // The real square of a name.
    int real(const char* name)
    {
        // The name must be a valid square, because the result is dereferenced without a check.
        return *chess::squareFromName(name);
    }

    // Takes the same route as the board component: the offline picture is built first and
    // elementsOf turns it into the list. The selection is a real square here, while places in the
    // list follow the drawing.
    struct Elements {
        explicit Elements(
            const OfflineGame& game, int from = chess::kNoSquare, bool announceEmpty = true)
            : layout(layOutOfflineBoard(
                { 1024, 641, 1024, 700, game.variant == Variant::Crazyhouse, false }))
            , texts(offlineBoardTexts(game, layout))
        {
            // The request carries only the selection. Positions come from the fixed layout above,
            // so no size has to be set.
            chessboard::SceneRequest request;
            request.from = from;
            // The selection goes into the picture and the request alike, and the two must agree.
            chessboard::BoardPicture picture
                = offlineBoardPicture({ &game, &settings, &layout, &texts, from });
            // Set after the picture is built, since it is not among the values passed to
            // offlineBoardPicture, and before elementsOf reads it.
            picture.around.announceEmpty = announceEmpty;
            list = chessboard::elementsOf(picture, request);
        }
        // Squares are read as drawn, from the top-left corner.
        const AccessibleElement& square(const OfflineGame& game, const char* name) const
        {
            // The name is turned into a drawn position and then moved past the four leading
            // elements. With the human as White, a8 is drawn first and lands at 4.
            return list[static_cast<std::size_t>(kFirstSquare + displaySquare(game, name))];
        }

        // The members are initialised in this order before the constructor's body runs. The body
        // passes pointers to all but the list, which it fills last.
        settings::SharedSettings settings;
        OfflineBoardLayout layout;
        std::vector<OfflineText> texts;
        std::vector<AccessibleElement> list;
    };

    OfflineGame newGame(Variant variant, bool playerWhite)
    {
        OfflineGame game;
        game.variant = variant;
        game.setPlayers(playerWhite, true);
        // The fixed answer of 0 keeps the starting game the same from run to run.
        game.startNewGame([](std::uint32_t) { return 0u; });
        return game;
    }

    TEST(OfflineBoardElements, ReadingOrderInChessAndCrazyhouse)
    {
        const OfflineGame chessGame = newGame(Variant::Chess, true);
        const Elements chess(chessGame);
        // Stops the test if the list is too short for the indexes below, the highest of which is
        // 72 here and 85 in crazyhouse.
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
        ASSERT_EQ(house.list.size(), 86u);
        EXPECT_EQ(house.list[68].role, ElementRole::Holding);
        // A hand cell's target is its own number, not its place in the list: cell 101 is read at
        // 68.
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
        // For a human playing Black the board is turned round, so the corner read first is h1.
        EXPECT_EQ(Elements(black).list[4].name, "h1 White Rook");
    }

    TEST(OfflineBoardElements, SelectionAndLegalTargetsForEitherColour)
    {
        for (const bool playerWhite : { true, false }) {
            const OfflineGame game = newGame(Variant::Chess, playerWhite);
            const Elements elements(game, real("e2"));
            EXPECT_EQ(elements.square(game, "e2").name, "e2 White Pawn selected from square");
            EXPECT_EQ(elements.square(game, "e3").name, "e3 empty legal square to move");
            EXPECT_EQ(elements.square(game, "e4").name, "e4 empty legal square to move");
            // The element is found by its drawn position but answers with the real square, so
            // activating it means e2 whichever way the board is turned.
            EXPECT_EQ(elements.square(game, "e2").target, real("e2"));
            // An element counts once even if it matches both words. Three is the total for e2, e3
            // and e4, so a stray mark anywhere in the list fails.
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
        // Without the announcement the name keeps its trailing space, so the comparison has to
        // include it.
        EXPECT_EQ(Elements(game, chess::kNoSquare, false).square(game, "e4").name, "e4 ");
    }

    TEST(OfflineBoardElements, HandCells)
    {
        OfflineGame game = newGame(Variant::Crazyhouse, true);
        // White's capture on d5 is the only one, so White holds one pawn and Black's cells are all
        // empty.
        ASSERT_EQ(playReal(game, { "e2e4", "d7d5", "e4d5" }), 3);
        const Elements elements(game);
        // Hand cells are read by piece: White's pawn to queen, then Black's.
        EXPECT_EQ(elements.list[kFirstHolding].name, "1 White Pawn to drop");
        EXPECT_EQ(elements.list[kFirstHolding].target, 101);
        // Five cells for White come first, pawn to queen, which puts the queen at offset 4 and
        // Black's pawn at 5.
        EXPECT_EQ(elements.list[kFirstHolding + 4].name, "No White Queen to drop");
        EXPECT_EQ(elements.list[kFirstHolding + 5].name, "No Black Pawn to drop");
    }

    TEST(OfflineBoardElements, ArrowFramesBesideAWideBoard)
    {
        const OfflineGame game = newGame(Variant::Chess, true);
        const Elements elements(game);
        const platform::ViewRect first = elements.list[68].frame;
        EXPECT_DOUBLE_EQ(first.width, 45 / 2.0);
        EXPECT_DOUBLE_EQ(first.height, 45);
        // The second arrow's box is 1.2 times as wide as the first: 27 against 22.5.
        EXPECT_DOUBLE_EQ(elements.list[69].frame.width, 1.2 * 45 / 2);
    }

} // namespace
} // namespace corvane::offline
