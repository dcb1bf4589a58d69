// Everything a server board paints, worked out from the game record, the settings and the view's
// size: the layout (geometry, console area, text side, arrows), the 64 squares with their fill,
// piece and frames, the piece that follows the pointer during a drag, the crazyhouse holdings
// column and the text lines. Painting is then a plain walk over the scene; the scene itself
// changes nothing in the record.
#pragma once

#include "board/board_geometry.h"
#include "board/board_text_layout.h"
#include "chess/board.h"
#include "platform/color.h"
#include "platform/view_rect.h"
#include "session/game_state.h"
#include "settings/shared_settings.h"

#include <array>
#include <optional>
#include <vector>

namespace corvane::board {

struct SceneInput {
    const session::GameState* game = nullptr;
    const settings::SharedSettings* settings = nullptr;
    int width = 0;
    int height = 0;
    bool embedded = false;
    bool pad = true;
    int from = chess::kNoSquare;
    // A drag is under way: the picked-up piece follows this point.
    bool dragging = false;
    double dragX = 0;
    double dragY = 0;
};

// Where things stand, as both painting and hit tests read it.
struct BoardLayout {
    BoardGeometry geometry;
    ConsoleArea console;
    bool crazyhouse = false;
    bool flipped = false;
    bool vertical = false;
    ArrowPlaces arrows;
    std::vector<PlacedText> texts;
};

// The space the board's geometry and console area are worked out for.
BoardSpace boardSpace(const SceneInput& input);
BoardLayout layOutBoard(const SceneInput& input);

struct SceneSquare {
    platform::ViewRect rect;
    platform::Color fill;
    // The piece of the board that is shown: the live position or the scroll-back one.
    int32_t piece = chess::piece::empty;
    // The piece is picked up and drawn at the pointer instead.
    bool heldBack = false;
    bool lastMoveFrame = false;
    bool premoveFrame = false;
};

struct SceneHolding {
    platform::ViewRect rect;
    platform::Color fill;
    int holdingsSquare = 0;
    int32_t piece = chess::piece::empty;
    int count = 0;
};

struct ScenePiece {
    int32_t piece = chess::piece::empty;
    platform::ViewRect rect;
};

struct BoardScene {
    BoardLayout layout;
    bool hasGame = false;
    platform::Color textColor;
    int frameWidth = 2;
    std::array<SceneSquare, 64> squares {};
    std::optional<ScenePiece> dragged;
    // Bottom cell first; empty without a holdings column.
    std::vector<SceneHolding> holdings;
    int holdingsCountSize = 48;
};

// A view without a game shows its background only: hasGame is false and nothing else is set.
BoardScene buildBoardScene(const SceneInput& input);

} // namespace corvane::board
