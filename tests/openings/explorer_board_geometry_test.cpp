/*
 * Pins the layout of the explorer's board with exact numbers for some views and with rules that
 * must hold at other sizes. A space goes into explorerBoardGeometry, and the result feeds the
 * helpers for texts, coordinates and arrow boxes. Two tests hand those numbers to the chessboard
 * component's own hit functions, so drawing and clicking are checked against the same geometry.
 * Many expected values build on each other, so a changed margin or square size moves several at
 * once.
 */
#include "openings/explorer_board_geometry.h"

#include "chessboard/board_picture.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::openings {
namespace {

    using platform::ViewRect;

    // Copies the four positions into a vector, which one EXPECT_EQ can compare and print as a
    // whole.
    std::vector<double> lefts(const ExplorerBoardGeometry& g)
    {
        return { g.arrowLeft[0], g.arrowLeft[1], g.arrowLeft[2], g.arrowLeft[3] };
    }

    TEST(ExplorerBoardGeometryTest, Landscape)
    {
        // Eight squares of 71 make 568, which leaves 32 of the 600 points for the file letters
        // below. The board runs from x 30 to 598, where the opening strip begins and takes the
        // remaining 402.
        const ExplorerBoardSpace space { 1000, 600, false, false };
        const ExplorerBoardGeometry g = explorerBoardGeometry(space);
        EXPECT_EQ(g.squareX, 71);
        EXPECT_EQ(g.boardX, 30);
        EXPECT_EQ(g.boardY, 0);
        EXPECT_FALSE(g.vertical);
        EXPECT_EQ(g.openingStrip, (ViewRect { 598, 0, 402, 44 }));
        EXPECT_EQ(g.consoleX, 603);
        EXPECT_EQ(g.consoleY, 200);
        EXPECT_EQ(g.consoleWidth, 387);
        EXPECT_EQ(g.consoleHeight, 213);
        EXPECT_EQ(g.arrowHeight, 368);
        EXPECT_EQ(lefts(g), (std::vector<double> { 653, 746, 806, 890 }));
        EXPECT_EQ(g.arrowFontSize, 36);
        EXPECT_EQ(g.frameWidth, 3);
        // This is the button's usual place: 867 + 128 = 995 leaves 5 points at the right edge, and
        // its top is 121 above the bottom. Short boards cannot use it, as a later test shows.
        EXPECT_EQ(g.analyzeButton, (ViewRect { 867, 600 - 46 - 75, 128, 44 }));

        const auto texts = explorerBoardTexts(g, space, "C60 Ruy Lopez", "Stalemate");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].x, 606);
        EXPECT_EQ(texts[0].y, 10);
        EXPECT_EQ(texts[0].fontSize, 20);
        EXPECT_EQ(texts[1].x, 750);
        EXPECT_EQ(texts[1].y, 50);

        const auto coordinates = explorerCoordinateTexts(g, false);
        ASSERT_EQ(coordinates.size(), 16u);
        // Entries 0 to 7 are the rank numbers from top to bottom, 8 to 15 the file letters from
        // left to right. The letters' y of 570 is two points under the end of the board at 568.
        EXPECT_EQ(coordinates[0].text, "8");
        EXPECT_EQ(coordinates[0].x, 2);
        EXPECT_EQ(coordinates[0].y, 11);
        EXPECT_EQ(coordinates[8].text, "a");
        EXPECT_EQ(coordinates[8].x, 47);
        EXPECT_EQ(coordinates[8].y, 570);
    }

    TEST(ExplorerBoardGeometryTest, PortraitWithAGame)
    {
        // The board starts at y 30, and 30 + 8 * 92 = 766 puts the letters at 768, again two
        // points below it. The opening strip lies at the bottom over the full width, at 900 - 44 =
        // 856.
        const ExplorerBoardSpace space { 768, 900, true, true };
        const ExplorerBoardGeometry g = explorerBoardGeometry(space);
        EXPECT_EQ(g.squareX, 92);
        EXPECT_EQ(g.boardX, 1);
        EXPECT_EQ(g.boardY, 30);
        EXPECT_EQ(g.openingStrip, (ViewRect { 0, 856, 768, 44 }));
        EXPECT_EQ(g.arrowHeight, 796);
        EXPECT_TRUE(g.materialLabelShown);
        const auto texts = explorerBoardTexts(g, space, "1-0  B01", "");
        EXPECT_EQ(texts[0].y, 860);
        EXPECT_EQ(texts[1].x, 568);
        EXPECT_EQ(texts[1].y, 820);
        const auto coordinates = explorerCoordinateTexts(g, false);
        EXPECT_EQ(coordinates[0].x, 32);
        EXPECT_EQ(coordinates[8].y, 768);
    }

    TEST(ExplorerBoardGeometryTest, AnalyzeButtonLeavesTheArrowsFree)
    {
        // A short wide board: the button's own place would cover ">>" and its clicks.
        const ExplorerBoardGeometry g = explorerBoardGeometry({ 1024, 450, false, false });
        // The usual place would be y 450 - 46 - 75 = 329, inside the arrow row, whose frames reach
        // from 311 - 8 = 303 to 311 + 55 = 366. The button goes to 370 instead and ends at 414,
        // still within the 450.
        EXPECT_EQ(g.arrowHeight, 311);
        EXPECT_EQ(g.analyzeButton, (ViewRect { 891, 311 + 55 + 4, 128, 44 }));
        // A point 10 right of and 10 below the label's corner must lie strictly inside the touch
        // box of the last arrow.
        const ViewRect end = explorerArrowTouch(g, 4);
        EXPECT_TRUE(end.x < g.arrowLeft[3] + 10 && g.arrowLeft[3] + 10 < end.x + end.width
            && end.y < g.arrowHeight + 10 && g.arrowHeight + 10 < end.y + end.height);

        // Shorter still (the explorer in a 1024x768 screen's window), and a narrow tall view
        // whose board fills its width (with and without a game's names over it): no room under
        // the arrows, so the button stands in a gap of their row or over it, whole inside the
        // view and off the squares and their letters.
        const auto apart = [](const ViewRect& a, const ViewRect& b) {
            // Two boxes are apart when one ends at or before the start of the other on either
            // axis, so a shared edge is allowed.
            return a.y + a.height <= b.y || b.y + b.height <= a.y || a.x + a.width <= b.x
                || b.x + b.width <= a.x;
        };
        // Each entry gives width, height, portrait and whether a game is loaded.
        const ExplorerBoardSpace spaces[]
            = { { 922, 360, false, false }, { 922, 378, false, false }, { 922, 408, false, false },
                  { 880, 979, true, false }, { 880, 979, true, true }, { 880, 941, true, false } };
        for (const ExplorerBoardSpace& space : spaces) {
            const ExplorerBoardGeometry shorter = explorerBoardGeometry(space);
            const std::string where = std::to_string(space.width) + "x"
                + std::to_string(space.height) + (space.pgnLoaded ? " with a game" : "");
            const ViewRect b = shorter.analyzeButton;
            EXPECT_LE(b.y + b.height, space.height) << where;
            EXPECT_GE(b.y, 0) << where;
            // The 30 added to the height takes in the row of file letters under the squares, so
            // the button may not cover those either.
            const ViewRect squares { static_cast<double>(shorter.boardX),
                static_cast<double>(shorter.boardY), 8.0 * shorter.squareX,
                8.0 * shorter.squareY + 30 };
            EXPECT_TRUE(apart(b, squares)) << where;
            for (int arrow = 1; arrow <= 4; ++arrow)
                EXPECT_TRUE(apart(b, explorerArrowFrame(shorter, arrow))) << where << " " << arrow;
        }
    }

    TEST(ExplorerBoardGeometryTest, FlippedCoordinates)
    {
        // Flipping reverses both runs: the ranks count up from the top and the files go from h to
        // a.
        const auto coordinates
            = explorerCoordinateTexts(explorerBoardGeometry({ 1000, 600, false, false }), true);
        EXPECT_EQ(coordinates[0].text, "1");
        EXPECT_EQ(coordinates[7].text, "8");
        EXPECT_EQ(coordinates[8].text, "h");
        EXPECT_EQ(coordinates[15].text, "a");
    }

    TEST(ExplorerBoardGeometryTest, SquareUnderAPoint)
    {
        const ExplorerBoardGeometry g = explorerBoardGeometry({ 1000, 600, false, false });
        struct Row {
            const char* name;
            double x;
            double y;
            bool flipped;
            int square;
        };
        // The board covers x 30 to 598 and y 0 to 568, and the right and bottom edges no longer
        // belong to it. For e2, (324 - 30) / 71 gives column 4 and 436 / 71 gives row 6, so the
        // square is 6 * 8 + 4 = 52. A flip turns square s into 63 - s.
        const Row rows[] = {
            { "top left", 31, 1, false, 0 },
            { "bottom right", 30 + 8 * 71 - 1, 8 * 71 - 1, false, 63 },
            { "top left flipped", 31, 1, true, 63 },
            { "bottom right flipped", 30 + 8 * 71 - 1, 8 * 71 - 1, true, 0 },
            { "e2", 30 + 4 * 71 + 10, 6 * 71 + 10, false, 52 },
            { "coordinate column", 29, 10, false, -1 },
            { "past the right edge", 30 + 8 * 71, 10, false, -1 },
            { "under the board", 100, 8 * 71, false, -1 },
        };
        // The component has a geometry type of its own, so the square size and the board's corner
        // are copied over.
        chessboard::BoardGeometry board;
        board.squareX = g.squareX;
        board.squareY = g.squareY;
        board.boardX = g.boardX;
        board.boardY = g.boardY;
        for (const Row& row : rows) {
            chessboard::ShownBoard shown;
            shown.flipped = row.flipped;
            EXPECT_EQ(
                chessboard::squareAt(board, shown, chess::kNoSquare, row.x, row.y), row.square)
                << row.name;
        }
    }

    TEST(ExplorerBoardGeometryTest, FileLettersStayInsideTheViewWithAndWithoutAGame)
    {
        for (const bool portrait : { false, true }) {
            for (const bool pgnLoaded : { false, true }) {
                // Tall or wide and with or without a game make four spaces. In each the letter
                // must end inside the view and start no higher than the lower edge of the squares,
                // so neither limit can be met at the cost of the other.
                const ExplorerBoardSpace space { portrait ? 600 : 1000, portrait ? 1000 : 600,
                    portrait, pgnLoaded };
                const ExplorerBoardGeometry g = explorerBoardGeometry(space);
                const std::vector<PlacedBoardText> coordinates = explorerCoordinateTexts(g, false);
                ASSERT_EQ(coordinates.size(), 16U);
                const PlacedBoardText& a = coordinates[8];
                EXPECT_EQ(a.text, "a");
                EXPECT_LE(a.y + a.fontSize, space.height)
                    << (portrait ? "tall" : "wide") << (pgnLoaded ? " with a game" : "");
                EXPECT_GE(a.y, g.boardY + 8 * g.squareY) << "under the board";
            }
        }
    }

    TEST(ExplorerBoardGeometryTest, ArrowUnderAPoint)
    {
        // Arrows at y 368 and x 653, 746, 806, 890; boxes of 55 points.
        const ExplorerBoardGeometry g = explorerBoardGeometry({ 1000, 600, false, false });
        struct Row {
            const char* name;
            double x;
            double y;
            int arrow;
        };
        // Arrow 0 means that none was hit. The boxes go beyond the labels' left positions: 634 is
        // 19 before the first label at 653, and 720 is 26 before the second at 746. The point 805,
        // one before the third label at 806, hits nothing. Points on the edges miss as well: x
        // 633, y 360 and y 423.
        const Row rows[] = {
            { "<< on its label", 660, 380, 1 },
            { "<< left of its label", 634, 380, 1 },
            { "<< on the box's edge", 633, 380, 0 },
            { "< left of its label", 720, 380, 2 },
            { "> on its label", 810, 380, 3 },
            { ">> right of its label", 954, 380, 4 },
            { "above the row", 660, 350, 0 },
            { "on the row's top edge", 660, 368 - 8, 0 },
            { "below the row", 660, 368 + 55, 0 },
            { "< right of its label", 780, 380, 2 },
            { "between < and >", 805, 380, 0 },
        };
        // The board component hits the arrows in the boxes the explorer describes.
        chessboard::BoardPicture picture;
        // Only the arrows are put into the picture, numbered 1 to 4 from left to right.
        for (int arrow = 1; arrow <= 4; ++arrow)
            picture.around.arrows.push_back(
                { arrow, explorerArrowTouch(g, arrow), explorerArrowFrame(g, arrow), true });
        for (const Row& row : rows)
            EXPECT_EQ(chessboard::hitOf(picture, {}, row.x, row.y).arrow, row.arrow) << row.name;
        // The frame starts 20 left of and 8 above the label at 653, 368 and ends 55 below it,
        // hence the height 8 + 55 = 63. There are four arrows, so number 5 gets an empty
        // rectangle.
        EXPECT_EQ(explorerArrowFrame(g, 1), (ViewRect { 633, 360, 75, 63 }));
        EXPECT_EQ(explorerArrowFrame(g, 5), ViewRect {});
    }

} // namespace
} // namespace corvane::openings
