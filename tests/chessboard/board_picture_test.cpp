// The board component's one reading of a picture: the same shown board and description give the
// same scene, elements and hits on every board, with the board turned by the one flag only.
#include "chessboard/board_picture.h"

#include "chessboard/board_orientation.h"
#include "rules/position_fen.h"

#include <gtest/gtest.h>

namespace corvane::chessboard {
namespace {

    using chess::kNoSquare;
    using Part = ReadingEntry::Part;

    // The pieces stand at their start although the last move is given as e2-e4: the frames follow
    // the two square numbers and not the pieces.
    BoardPicture startPicture(bool flipped)
    {
        BoardPicture picture;
        picture.shown.position.board
            = rules::readFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR")->board;
        picture.shown.flipped = flipped;
        picture.shown.lastFrom = 52;
        picture.shown.lastTo = 36;
        BoardSurroundings& around = picture.around;
        around.hasGame = true;
        // With squares of 50 and a top of 20, the board ends at y 420, just above the arrows.
        around.geometry.squareX = 50;
        around.geometry.squareY = 50;
        around.geometry.boardY = 20;
        around.light = { 1, 1, 1, 255 };
        around.dark = { 2, 2, 2, 255 };
        // This order fixes the element indexes the tests use: the text is 0, the squares 1 to 64,
        // the arrows 65 to 68 and the clock 69. The holdings entry adds nothing until holdings are
        // shown, and then moves what follows by ten.
        around.reading = { { Part::Text, "Game", { 0, 0, 100, 20 }, true }, { Part::Squares },
            { Part::Holdings }, { Part::Arrows }, { Part::Text, "Clock", {}, false } };
        // The first rectangles of arrows 1 and 2 overlap between x 30 and 40, and arrow 3 is the
        // one that does not act.
        around.arrows = { { 1, { 0, 430, 40, 40 }, { 0, 425, 45, 50 }, true },
            { 2, { 30, 430, 40, 40 }, { 30, 425, 45, 50 }, true },
            { 3, { 100, 430, 40, 40 }, { 100, 425, 45, 50 }, false },
            { 4, { 200, 430, 40, 40 }, { 200, 425, 45, 50 }, true } };
        return picture;
    }

    TEST(BoardPicture, TheOneFlagTurnsWhatIsDrawnNotWhatIsNamed)
    {
        for (const bool flipped : { false, true }) {
            const BoardPicture picture = startPicture(flipped);
            // Scene squares are indexed as drawn, from the top left. The elements keep that order
            // too, one place later because the text comes first, but their names and targets are
            // those of the real square.
            const BoardScene scene = sceneOf(picture, {});
            const std::vector<AccessibleElement> elements = elementsOf(picture, {});
            // The top-left square shows a8's rook, or h1's with Black at the bottom.
            EXPECT_EQ(scene.squares[0].piece,
                flipped ? chess::piece::whiteRook : chess::piece::blackRook);
            EXPECT_EQ(elements[1].name, flipped ? "h1 White Rook" : "a8 Black Rook");
            EXPECT_EQ(elements[1].target, flipped ? 63 : 0);
            // The last move e2-e4 is framed where e2 and e4 are drawn.
            EXPECT_TRUE(
                scene.squares[static_cast<std::size_t>(displaySquare(52, flipped))].lastMoveFrame);
            EXPECT_TRUE(
                scene.squares[static_cast<std::size_t>(displaySquare(36, flipped))].lastMoveFrame);
            // A click on the square drawn at the bottom, fifth from the left, hits e2 or d7.
            const BoardHit hit = hitOf(picture, {}, 4 * 50 + 25, 20 + 7 * 50 - 25);
            // The point is in column 4 and, at (345 - 20) / 50, in row 6, so display square 52.
            // Turned, that is 63 - 52 = 11, which is d7.
            EXPECT_EQ(hit.square, flipped ? 11 : 52);
        }
    }

    TEST(BoardPicture, ElementsFollowTheReadingOrder)
    {
        BoardPicture picture = startPicture(true);
        // Names take their legal targets from this list; the drawn marks in the last test come
        // from shownTargets.
        picture.shown.legalTargets = { 44, 36 };
        SceneRequest request;
        request.from = 52;
        const std::vector<AccessibleElement> elements = elementsOf(picture, request);
        // Stops the test on a wrong count, since the fixed indexes below would otherwise read the
        // wrong element or past the end.
        ASSERT_EQ(elements.size(), 1U + 64 + 4 + 1) << "no holdings column outside crazyhouse";
        EXPECT_EQ(elements[0].name, "Game");
        EXPECT_EQ(elements[0].role, ElementRole::Text);
        // Blanks and signs alone are not read.
        const std::pair<const char*, bool> texts[] = { { "#      ", false }, { " -    ", false },
            { "", false }, { "3:00", true }, { "Niño", true }, { "no game ", true } };
        for (const auto& [text, read] : texts) {
            // An unread text keeps its element and only loses its shown flag, so the elements
            // after it do not move.
            picture.around.reading[0].name = text;
            EXPECT_EQ(elementsOf(picture, request)[0].shown, read) << text;
        }
        const AccessibleElement& e2 = elements[1 + displaySquare(52, true)];
        EXPECT_EQ(e2.name, "e2 White Pawn selected from square");
        EXPECT_EQ(elements[1 + displaySquare(36, true)].name, "e4 empty legal square to move");
        EXPECT_EQ(elements[1 + displaySquare(28, true)].name, "e5 empty");
        EXPECT_EQ(elements[65].name, "Backward All");
        EXPECT_EQ(elements[66].name, "Backward One");
        // The arrow keeps its place with an empty name, which leaves the fourth arrow at 68.
        EXPECT_FALSE(elements[67].shown) << "an arrow that does not act is not found";
        EXPECT_EQ(elements[67].name, "");
        EXPECT_EQ(elements[68].name, "Forward All");
        // For an arrow the target is its number, while for a square it is the real square.
        EXPECT_EQ(elements[68].target, 4);
        EXPECT_FALSE(elements[69].shown);
    }

    TEST(BoardPicture, HandCellsReadTopDownOrByPiece)
    {
        BoardPicture picture = startPicture(false);
        picture.shown.holdings = true;
        // Hand counts are indexed by piece, White's five first, whatever the order the cells are
        // drawn in.
        picture.shown.position.hands.holdings[5] = 2; // Black's pawns
        picture.around.geometry.crazyY = 40;
        const std::vector<AccessibleElement> topDown = elementsOf(picture, {});
        // One text, 64 squares, ten cells, four arrows and the clock make 80, with the cells at 65
        // to 74.
        ASSERT_EQ(topDown.size(), 80U);
        EXPECT_EQ(topDown[65].name, "No Black Queen to drop") << "the top cell first";
        // From the top, Black's queen to pawn take 65 to 69 and White's queen to pawn 70 to 74, as
        // Black's hand is above on an unturned board.
        EXPECT_EQ(topDown[69].name, "2 Black Pawn to drop");
        EXPECT_EQ(topDown[74].name, "No White Pawn to drop");
        // By piece, White's pawn to queen come first, so Black's pawn moves from 69 to 70.
        picture.around.holdingsReading = HoldingsReading::ByPiece;
        const std::vector<AccessibleElement> byPiece = elementsOf(picture, {});
        EXPECT_EQ(byPiece[65].name, "No White Pawn to drop");
        EXPECT_EQ(byPiece[70].name, "2 Black Pawn to drop");
        const BoardScene scene = sceneOf(picture, {});
        ASSERT_EQ(scene.holdings.size(), 10U);
        // The scene counts cells from the bottom: Black's pawn is cell 4 from the top, so 9 - 4 =
        // 5 here. Changing the reading order does not change this.
        EXPECT_EQ(scene.holdings[5].piece, chess::piece::blackPawn) << "cell 5 from the bottom";
        EXPECT_EQ(scene.holdings[5].count, 2);
    }

    TEST(BoardPicture, ArrowsAreHitInTheirTouchBoxWhileTheyAct)
    {
        const BoardPicture picture = startPicture(false);
        // The rows fit each arrow's first rectangle with its edges left out. The point 210, 430
        // lies inside the fourth arrow's second rectangle, which starts at y 425, but only on the
        // top edge of its first, and so hits nothing.
        const struct {
            const char* name;
            double x;
            double y;
            int arrow;
        } rows[] = {
            { "inside the first box", 10, 450, 1 },
            { "where two boxes overlap the first wins", 35, 450, 1 },
            { "the second box", 65, 450, 2 },
            { "an arrow that does not act", 110, 450, 0 },
            { "the fourth box", 210, 450, 4 },
            { "on the box's edge", 200, 450, 0 },
            { "above the boxes", 210, 430, 0 },
        };
        for (const auto& row : rows)
            EXPECT_EQ(hitOf(picture, {}, row.x, row.y).arrow, row.arrow) << row.name;
    }

    TEST(BoardPicture, TargetsAndTheDraggedPiece)
    {
        BoardPicture picture = startPicture(true);
        picture.shown.shownTargets = { 44 };
        SceneRequest request;
        request.from = 52;
        request.dragging = true;
        request.dragX = 300;
        request.dragY = 300;
        // Filled colours the target square and adds one mark that covers it, while Bars below
        // draws three marks for the same single target.
        picture.around.targets = TargetLook::Filled;
        BoardScene scene = sceneOf(picture, request);
        const auto& e3 = scene.squares[static_cast<std::size_t>(displaySquare(44, true))];
        EXPECT_EQ(e3.fill, kLegalTarget);
        ASSERT_EQ(scene.marks.size(), 1U);
        EXPECT_EQ(scene.marks[0].rect, e3.rect);
        // The dragged piece is held back on its own square because it is drawn separately as
        // scene.dragged.
        EXPECT_TRUE(scene.squares[static_cast<std::size_t>(displaySquare(52, true))].heldBack);
        ASSERT_TRUE(scene.dragged.has_value());
        EXPECT_EQ(scene.dragged->piece, chess::piece::whitePawn);
        picture.around.targets = TargetLook::Bars;
        scene = sceneOf(picture, request);
        EXPECT_EQ(scene.marks.size(), 3U);
        // The shown board has the last word: the request still drags, but no dragged piece is
        // drawn.
        picture.shown.dragShown = false;
        EXPECT_FALSE(sceneOf(picture, request).dragged.has_value());
    }

} // namespace
} // namespace corvane::chessboard
