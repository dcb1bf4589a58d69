// Where the explorer's board view puts things, worked out from its size on every draw: the
// squares (a coordinate column to the left in a wide view; centred above the arrows in a tall
// one), the four step arrows ("<<", "<", ">", ">>") under the board in a tall view, in the
// console area beside it in a wide one, or at the top of the screen's column right of the board
// (over its buttons and list), the grey opening-name strip, the opening and result
// texts, the rank digits and file letters, the name and material labels
// and the Analyze button. The same numbers serve the hit tests and the frames a screen reader
// is given. Integer sizes are truncated toward zero.
#pragma once

#include "platform/view_rect.h"

#include <array>
#include <string>
#include <vector>

namespace corvane::openings {

struct ExplorerBoardSpace {
    int width = 0;
    int height = 0;
    // Set by the explorer screen: its width is not greater than its height.
    bool portrait = false;
    // A PGN game is loaded (its names and listing need room at the top).
    bool pgnLoaded = false;
    // A wide screen's column of this width at the right, where the screen's own panels stand
    // under kExplorerColumnPanelsTop: the board keeps left of it and puts its arrows and Analyze
    // button at the column's top. 0: no column (the panels are under the board).
    int columnWidth = 0;
};

// In a column, the board's strip, texts, arrows and Analyze button end above this height.
constexpr int kExplorerColumnPanelsTop = 240;

struct PlacedBoardText {
    std::string text;
    double x = 0;
    double y = 0;
    int fontSize = 0;
};

struct ExplorerBoardGeometry {
    bool portrait = false;
    // The arrows stand under the board (a tall view); else beside it.
    bool vertical = false;
    int squareX = 1;
    int squareY = 1;
    int boardX = 0;
    int boardY = 0;
    int coordinateDim = 0;
    // The console area beside the board of a wide view; it places the arrows there.
    double consoleX = 0;
    double consoleY = 0;
    int consoleWidth = 0;
    int consoleHeight = 0;
    float arrowHeight = 0;
    // The left edges of the arrows 1 to 4.
    std::array<float, 4> arrowLeft {};
    int arrowFontSize = 24;
    platform::ViewRect openingStrip;
    platform::ViewRect whiteNameLabel;
    platform::ViewRect blackNameLabel;
    platform::ViewRect materialLabel;
    bool materialLabelShown = false;
    platform::ViewRect analyzeButton;
    // The last-move frame's thickness.
    int frameWidth = 2;

    // Display square 0 is the top-left one.
    platform::ViewRect squareRect(int displaySquare) const;
};

ExplorerBoardGeometry explorerBoardGeometry(const ExplorerBoardSpace& space);

// The opening text (and result line) as drawn: in a tall view at the bottom, in the strip; in a
// wide view to the right of the board.
std::vector<PlacedBoardText> explorerBoardTexts(const ExplorerBoardGeometry& geometry,
    const ExplorerBoardSpace& space, const std::string& openingText, const std::string& resultText);

// "<<", "<", ">", ">>" at their places.
std::vector<PlacedBoardText> explorerArrowTexts(const ExplorerBoardGeometry& geometry);

// The rank digits and file letters beside and under the board, as the board is turned.
std::vector<PlacedBoardText> explorerCoordinateTexts(
    const ExplorerBoardGeometry& geometry, bool flipped);

// Where arrow 1 to 4 ("<<", "<", ">", ">>") stands for a screen reader: a box a little larger
// than its label.
platform::ViewRect explorerArrowFrame(const ExplorerBoardGeometry& geometry, int arrow);

// The box a click on the arrow hits: its frame, except that on a board so narrow that arrows 2
// and 3 stand together "<" gives way to ">" and is hit nowhere.
platform::ViewRect explorerArrowTouch(const ExplorerBoardGeometry& geometry, int arrow);

} // namespace corvane::openings
