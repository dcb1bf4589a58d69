// Everything one frame of a board shows, whichever board it is: where the squares stand, the
// squares with their fill, piece and frames, marks over them, the piece following the pointer,
// the crazyhouse holdings column, texts, labels and the step arrows drawn as shapes. The board
// component builds it from a board's picture (board_picture.h); the board view paints any scene
// alike, in field order.
#pragma once

#include "chess/board.h"
#include "chessboard/board_colors.h"
#include "chessboard/board_geometry.h"
#include "platform/color.h"
#include "platform/view_rect.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::chessboard {

// What the view asks a frame for: its size, its host's size, the selection and a drag.
struct SceneRequest {
    int width = 0;
    int height = 0;
    // The size of the widget the board stands in (the offline board's layout follows its shape).
    int hostWidth = 0;
    int hostHeight = 0;
    // The picked-up real square or holdings square.
    int from = chess::kNoSquare;
    // A drag is under way: the picked-up piece follows this point.
    bool dragging = false;
    double dragX = 0;
    double dragY = 0;
};

// A text in "Courier" at `fontSize` points with its top-left corner at (x, y).
struct SceneText {
    std::string text;
    double x = 0;
    double y = 0;
    int fontSize = 24;
};

// A text in the window's own font at 16 points, set on one line inside its rectangle.
struct SceneLabel {
    enum class Alignment { Left, Centre, Right };
    std::string text;
    platform::ViewRect rect;
    Alignment alignment = Alignment::Left;
};

// A filled rectangle, or with `outline` a one-point line just inside its edges.
struct SceneMark {
    platform::ViewRect rect;
    platform::Color colour;
    bool outline = false;
};

struct SceneSquare {
    platform::ViewRect rect;
    platform::Color fill;
    // The piece shown on the square.
    int32_t piece = chess::piece::empty;
    // The piece is picked up and drawn at the pointer instead.
    bool heldBack = false;
    bool lastMoveFrame = false;
    bool premoveFrame = false;
};

struct SceneHolding {
    platform::ViewRect rect;
    platform::Color fill;
    // A texture drawn over the cell instead of the fill (relative to the resources folder); the
    // selection's fill still shows plain.
    std::string_view tile;
    int holdingsSquare = 0;
    int32_t piece = chess::piece::empty;
    int count = 0;
};

struct ScenePiece {
    int32_t piece = chess::piece::empty;
    platform::ViewRect rect;
};

// An arrow drawn as one or two triangles (arrows 1 and 4 with a bar at the end they jump to).
struct SceneArrowGlyph {
    int arrow = 1;
    platform::ViewRect rect;
    platform::Color colour;
};

struct BoardScene {
    // Without a game the view shows its background only.
    bool hasGame = false;
    BoardGeometry geometry;
    // The holdings column's cells (0 without one); the cursor steps into them.
    int holdingsCells = 0;
    platform::Color textColor;
    int frameWidth = 2;
    platform::Color lastMoveColor = kLastMoveFrame;
    // Painted first, under the texts.
    std::vector<SceneMark> underlays;
    std::vector<SceneText> texts;
    std::array<SceneSquare, 64> squares {};
    // Over the squares: outlines and bars of the squares the picked-up piece may reach.
    std::vector<SceneMark> marks;
    std::optional<ScenePiece> dragged;
    // Bottom cell first; it covers a piece dragged over it.
    std::vector<SceneHolding> holdings;
    std::vector<SceneLabel> labels;
    // The four step arrows are on the board, drawn as texts or as glyphs; their keys act.
    bool stepArrows = false;
    std::vector<SceneArrowGlyph> arrowGlyphs;
};

// Where a hand cell's piece and count stand: with any piece in hand the piece takes the lower left
// and the count a badge of its own at the upper right, so that neither covers the other and one
// piece reads "1" as two read "2".
struct HoldingParts {
    platform::ViewRect piece;
    std::optional<platform::ViewRect> count;
};
HoldingParts holdingParts(const SceneHolding& cell);

// The rectangle of a piece following the pointer at (x, y): one square, centred on it to the
// whole point.
platform::ViewRect pieceAtPointer(const BoardGeometry& geometry, double x, double y);

} // namespace corvane::chessboard
