// What stands around a board's squares, as each board describes it for one frame: where the
// squares and the holdings column stand, the colours, the drawn texts, labels and arrow glyphs,
// where each step arrow is hit and read, and the reading order of everything a screen reader
// finds. It is data: each board fills one from its layout and its game, and the board component
// builds the scene, the accessibility list and the hit tests from it and the shown board.
#pragma once

#include "chessboard/board_colors.h"
#include "chessboard/board_geometry.h"
#include "chessboard/board_scene.h"
#include "chessboard/shown_board.h"
#include "platform/color.h"
#include "platform/view_rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::chessboard {

// How the squares the picked-up piece may reach are drawn.
enum class TargetLook {
    None,
    // Filled green inside a thin black line.
    Filled,
    // Green bars along the left, right and bottom edges.
    Bars
};

// One step arrow (1 to 4): the box a click or a touch hits (open at its edges) and the frame a
// screen reader is told. An arrow that does not act is neither hit nor shown.
struct BoardArrow {
    int arrow = 1;
    platform::ViewRect touch;
    platform::ViewRect frame;
    bool acts = false;
};

// One entry of the reading order: a text line, or the place of the 64 squares, the holdings
// column or the four arrows.
struct ReadingEntry {
    enum class Part { Text, Squares, Holdings, Arrows };
    Part part = Part::Text;
    std::string name {};
    platform::ViewRect frame {};
    bool shown = false;
};

// The order of the hand cells among the elements: from the top of the column down, or by piece
// (White's pawn to queen, then Black's).
enum class HoldingsReading { TopDown, ByPiece };

struct BoardSurroundings {
    // Without a game the view shows its background only and its squares say nothing.
    bool hasGame = false;
    BoardGeometry geometry;
    platform::Color light;
    platform::Color dark;
    platform::Color textColor;
    platform::Color lastMoveColor = kLastMoveFrame;
    int frameWidth = 2;
    TargetLook targets = TargetLook::None;
    // Textures of the light and dark hand cells; empty: filled with the square colours.
    std::string_view lightTile;
    std::string_view darkTile;
    // An empty square says "empty" (a setting); without it only its name.
    bool announceEmpty = true;

    std::vector<SceneMark> underlays;
    std::vector<SceneText> texts;
    std::vector<SceneLabel> labels;
    std::vector<SceneArrowGlyph> arrowGlyphs;
    // Home, Page Up, Page Down and End act on the board's arrows.
    bool stepArrows = false;
    std::vector<BoardArrow> arrows;

    std::vector<ReadingEntry> reading;
    HoldingsReading holdingsReading = HoldingsReading::TopDown;
};

} // namespace corvane::chessboard
