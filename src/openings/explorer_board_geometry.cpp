/*
 * Computes the whole layout of the explorer's board view from its size alone, keeping nothing
 * between calls. The board's square size and origin come first, the arrows are placed from them,
 * and the Analyze button is then moved if it would cover either. The text functions and the arrow
 * boxes read the finished geometry, so drawing and hit testing agree as long as both use the same
 * one.
 */
#include "openings/explorer_board_geometry.h"

#include "chessboard/board_orientation.h"
#include "chessboard/step_arrow_frame.h"

#include <algorithm>

namespace corvane::openings {

namespace {

    // Index k is arrow k + 1 here, in kVerticalArrowSquares and in arrowLeft.
    constexpr const char* kArrowLabels[] = { "<<", "<", ">", ">>" };
    // Where the arrows stand under a tall board, in squares from its left edge.
    constexpr double kVerticalArrowSquares[] = { 0.4, 3.4, 4.8, 7.3 };

    // The side of an arrow's box.
    constexpr int kArrowBox = 55;

    // Boxes that merely share an edge do not overlap: one ending at x 100 leaves a box starting at
    // 100 free.
    bool overlap(const platform::ViewRect& a, const platform::ViewRect& b)
    {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
            && b.y < a.y + a.height;
    }

    void setOffsets(const ExplorerBoardSpace& space, ExplorerBoardGeometry& g)
    {
        // Room under the board for the arrows, which always step through the explorer's line.
        constexpr int kExamineOffset = 40;
        constexpr int kCoordinates = 30;
        constexpr int kBelow = 50 + kExamineOffset;
        // The 30 matches the height of the name labels that setLabels puts above the board.
        const int top = space.pgnLoaded ? 30 : 0;
        // The file letters stand under the board, inside the view, with or without a game's
        // names above it.
        int side = space.portrait ? std::min(space.height - kBelow - top, space.width)
                                  : space.height - top;
        side -= kCoordinates;
        // Keeps the board's right edge at least 5 short of the column. With width 1000, height 700
        // and a column of 300, side is min(670, 665) = 665, squares are 83 and the board ends at
        // 30 + 664 = 694, left of the column at 700.
        if (space.columnWidth > 0)
            side = std::min(side, space.width - space.columnWidth - kCoordinates - 5);
        // Truncation keeps eight squares within side; a view too small for a board still gets
        // squares of 1, never 0 or less.
        g.squareX = g.squareY = std::max(side / 8, 1);
        if (space.portrait) {
            g.boardX = (space.width - kCoordinates - 8 * g.squareX) / 2;
            g.coordinateDim = g.boardX - kCoordinates;
        } else {
            g.boardX = kCoordinates;
            g.coordinateDim = kCoordinates;
        }
        g.boardY = top;
    }

    void setConsoleAndArrows(const ExplorerBoardSpace& space, ExplorerBoardGeometry& g)
    {
        // The console area exists only beside the board of a wide view.
        if (space.columnWidth > 0) {
            // The arrows stand under the strip and the result line, over the screen's panels.
            g.consoleX = space.width - space.columnWidth;
            // With a game loaded boardY is 30, so the console starts at 120 and the arrows at 120
            // + 55 - 45 = 130. The Analyze button then runs from 191 to 235, just above
            // kExplorerColumnPanelsTop.
            g.consoleY = g.boardY + 90;
            g.consoleWidth = space.columnWidth - 10;
            g.consoleHeight = 55;
        } else if (space.width > space.height) {
            g.consoleY = 200;
            g.consoleX = g.boardX + 8 * g.squareX + 5;
            g.consoleWidth = static_cast<int>(space.width - g.consoleX - 10);
            g.consoleHeight = 3 * g.squareY;
        }
        if (g.vertical) {
            // The 30 leaves a row for the file letters between the board and the arrows.
            g.arrowHeight = static_cast<float>(g.boardY + 8 * g.squareY + 30);
            for (int k = 0; k < 4; ++k)
                g.arrowLeft[static_cast<std::size_t>(k)]
                    = static_cast<float>(g.boardX + g.squareX * kVerticalArrowSquares[k]);
        } else {
            g.arrowHeight = static_cast<float>(g.consoleY + g.consoleHeight - 45);
            const double x = g.consoleX;
            const int half = g.consoleWidth / 2;
            // The outer arrows hang on the console's ends and the inner two on its middle, 60
            // apart at any width. A console at 700 that is 290 wide puts them at 750, 795, 855 and
            // 890.
            g.arrowLeft = { static_cast<float>(x + 50), static_cast<float>(x + half - 50),
                static_cast<float>(x + half + 10), static_cast<float>(x + g.consoleWidth - 100) };
        }
        g.arrowFontSize = 36;
    }

    void setLabels(const ExplorerBoardSpace& space, ExplorerBoardGeometry& g)
    {
        const double w = space.width;
        // The three labels share one row without meeting: at width 1000 white's name takes 50 to
        // 450, the material 451 to 541 and black's name 550 to 925.
        g.whiteNameLabel = { 50, 0, 0.45 * w - 50, 30 };
        g.blackNameLabel = { 0.55 * w, 0, 0.45 * w - 75, 30 };
        g.materialLabel = { 0.45 * w + 1, 0, 0.09 * w, 30 };
        g.materialLabelShown = space.pgnLoaded;
    }

    void setStripAndButton(const ExplorerBoardSpace& space, ExplorerBoardGeometry& g)
    {
        const double w = space.width;
        const double h = space.height;
        if (space.portrait) {
            g.openingStrip = { 0, h - 44, w, 44 };
        } else {
            const double x = g.boardX + 8 * g.squareX;
            g.openingStrip = { x, space.pgnLoaded ? 30.0 : 0.0, w - x, 44 };
        }
        constexpr double kButtonWidth = 128;
        // In a column the button hangs below the arrows, so arrowHeight must be set by now;
        // otherwise it is measured up from the view's bottom edge.
        const double y = space.columnWidth > 0 ? g.arrowHeight + kArrowBox + 6
                                               : h - 46 - (space.portrait ? 40 : 75);
        g.analyzeButton = { w - kButtonWidth - 5, y, kButtonWidth, 44 };
    }

    bool coversSomething(const ExplorerBoardSpace& space, const ExplorerBoardGeometry& g,
        const platform::ViewRect& button)
    {
        // Sticking out of the view counts as covering, so a place that passes this function is
        // both visible and free.
        if (button.x < 0 || button.y < 0 || button.x + button.width > space.width
            || button.y + button.height > space.height)
            return true;
        // The squares with the file letters under them.
        const platform::ViewRect board { static_cast<double>(g.boardX),
            static_cast<double>(g.boardY), 8.0 * g.squareX, 8.0 * g.squareY + 30 };
        if (overlap(button, board))
            return true;
        for (int arrow = 1; arrow <= 4; ++arrow)
            if (overlap(button, explorerArrowFrame(g, arrow)))
                return true;
        return false;
    }

    // The button would cover arrows and their clicks, or the board that fills a narrow view: it
    // goes under the arrows' row, or into the row in a gap between arrows wide enough, or, where
    // nothing else is free, over the row.
    void placeAnalyzeButton(const ExplorerBoardSpace& space, ExplorerBoardGeometry& g)
    {
        platform::ViewRect& button = g.analyzeButton;
        if (!coversSomething(space, g, button))
            return;
        const platform::ViewRect row = explorerArrowFrame(g, 1);
        const auto between = [&](int leftArrow) {
            const platform::ViewRect left = explorerArrowFrame(g, leftArrow);
            const platform::ViewRect right = explorerArrowFrame(g, leftArrow + 1);
            // The middle of the free space between the two boxes, not between their left edges.
            // Whether the button fits there is left to coversSomething.
            const double middle = (left.x + left.width + right.x) / 2;
            return platform::ViewRect { middle - button.width / 2,
                row.y + (row.height - button.height) / 2, button.width, button.height };
        };
        // Tried in order, and the first free one wins. In a tall view of 400 by 500 the arrows
        // stand at 398, so the place under them would end at 398 + 59 + 44 = 501 and is refused.
        const platform::ViewRect places[] = {
            { button.x, g.arrowHeight + kArrowBox + 4, button.width, button.height },
            between(3),
            between(1),
        };
        for (const platform::ViewRect& place : places) {
            if (!coversSomething(space, g, place)) {
                button = place;
                return;
            }
        }
        // Taken without a test, as the last resort; the max keeps the button from rising above the
        // view's top.
        button.y = std::max(0.0, row.y - button.height - 4);
    }

} // namespace

platform::ViewRect ExplorerBoardGeometry::squareRect(int displaySquare) const
{
    // Squares count row by row: with boardX 30, boardY 0 and squares of 50, square 10 is row 1,
    // column 2, at x 130, y 50.
    const int row = displaySquare / 8;
    const int column = displaySquare % 8;
    return { static_cast<double>(boardX + squareX * column),
        static_cast<double>(boardY + squareY * row), static_cast<double>(squareX),
        static_cast<double>(squareY) };
}

ExplorerBoardGeometry explorerBoardGeometry(const ExplorerBoardSpace& space)
{
    ExplorerBoardGeometry g;
    g.portrait = space.portrait;
    g.vertical = space.portrait;
    g.frameWidth = 3;
    // The order matters: the arrows need the board's origin and square size, the button needs the
    // arrows' height, and the last step needs all of these. Only setLabels depends on nothing but
    // the space.
    setOffsets(space, g);
    setConsoleAndArrows(space, g);
    setLabels(space, g);
    setStripAndButton(space, g);
    placeAnalyzeButton(space, g);
    return g;
}

std::vector<PlacedBoardText> explorerBoardTexts(const ExplorerBoardGeometry& geometry,
    const ExplorerBoardSpace& space, const std::string& openingText, const std::string& resultText)
{
    const double w = space.width;
    const double h = space.height;
    if (space.portrait) {
        const double y = h - 40;
        return { { openingText, 2, y, 18 }, { resultText, w - 200, y - 40, 18 } };
    }
    // 10 below the strip's top, which is at 30 with a game loaded and at 0 without.
    const double y = space.pgnLoaded ? 40 : 10;
    return { { openingText, static_cast<double>(geometry.boardX + 8 * geometry.squareX + 8), y,
                 20 },
        { resultText, w - 250, y + 40, 20 } };
}

std::vector<PlacedBoardText> explorerArrowTexts(const ExplorerBoardGeometry& geometry)
{
    std::vector<PlacedBoardText> texts;
    for (std::size_t k = 0; k < 4; ++k)
        texts.push_back({ kArrowLabels[k], geometry.arrowLeft[k], geometry.arrowHeight,
            geometry.arrowFontSize });
    return texts;
}

std::vector<PlacedBoardText> explorerCoordinateTexts(const ExplorerBoardGeometry& g, bool flipped)
{
    std::vector<PlacedBoardText> texts;
    constexpr int kSize = 30;
    // In a wide view boardX and coordinateDim are both 30, which puts the digits at x 2.
    const double rankX = std::max(g.boardX - g.coordinateDim + 2, 2);
    // The sixth and the quarter of a square are whole-number divisions: squares of 83 move a digit
    // 13 down and a letter 20 to the right.
    for (int i = 0; i < 8; ++i)
        texts.push_back({ std::to_string(chessboard::rankNumber(i, flipped)), rankX,
            static_cast<double>(g.boardY + g.squareY * i + g.squareX / 6), kSize });
    for (int j = 0; j < 8; ++j) {
        const char file = chessboard::fileLetter(j, flipped);
        texts.push_back(
            { std::string(1, file), static_cast<double>(g.boardX + g.squareX * j + g.squareX / 4),
                static_cast<double>(g.boardY + 8 * g.squareY + 2), kSize });
    }
    return texts;
}

platform::ViewRect explorerArrowFrame(const ExplorerBoardGeometry& g, int arrow)
{
    // Arrow 0 means no arrow in a hit; it and other numbers outside 1 to 4 get an empty box, and
    // arrowLeft is not indexed.
    if (arrow < 1 || arrow > 4)
        return {};
    return chessboard::stepArrowFrame(
        arrow, g.arrowLeft[static_cast<std::size_t>(arrow - 1)], g.arrowHeight - 8, kArrowBox);
}

platform::ViewRect explorerArrowTouch(const ExplorerBoardGeometry& g, int arrow)
{
    // Only squares of 1 under a tall board bring this about: the arrows are then 4.8 - 3.4 = 1.4
    // apart, less than the 2 required. Squares of 2 already give 2.8.
    if (arrow == 2 && !(g.arrowLeft[1] < g.arrowLeft[2] - 2))
        return {};
    return explorerArrowFrame(g, arrow);
}

} // namespace corvane::openings
