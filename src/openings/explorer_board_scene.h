// Everything the explorer's board view paints, worked out from the game state, the settings,
// the selection and the view's size: the squares with their colour, piece and last-move frame,
// the green bars on the squares the selected piece can reach, the piece following the pointer,
// the opening-name strip, the texts (opening, result, arrows, coordinates) and the three labels
// at the top (White's and Black's names of a loaded PGN game and the material count). The scene
// changes nothing in the game state.
#pragma once

#include "chess/board.h"
#include "chessboard/board_colors.h"
#include "openings/explorer_board_geometry.h"
#include "openings/explorer_game_state.h"
#include "platform/color.h"
#include "settings/shared_settings.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace corvane::openings {

inline constexpr platform::Color kExplorerSelectedSquare = chessboard::kSelectedSquare;
inline constexpr platform::Color kExplorerLastMoveFrame = chessboard::kLastMoveFrame;
// The frame while an earlier ply than the line's last is on view.
inline constexpr platform::Color kExplorerEarlierMoveFrame { 215, 20, 200, 255 };
inline constexpr platform::Color kExplorerTargetBar { 20, 215, 20, 255 };
inline constexpr platform::Color kExplorerOpeningStrip { 170, 170, 170, 255 };
// The board's background until the settings choose one of the colours 1 to 8.
inline constexpr platform::Color kExplorerDefaultBackground { 240, 240, 240, 255 };

struct ExplorerSceneInput {
    const ExplorerGameState* game = nullptr;
    const settings::SharedSettings* settings = nullptr;
    ExplorerBoardSpace space;
    // The selected board square, or -1.
    int from = -1;
    // The selected piece follows the pointer.
    bool dragging = false;
    double dragX = 0;
    double dragY = 0;
    // The players of the loaded PGN game.
    std::string whiteName;
    std::string blackName;
};

struct ExplorerSceneSquare {
    platform::ViewRect rect;
    platform::Color fill;
    int32_t piece = chess::piece::empty;
    // The square's board index (0 = a8), turned round with the board.
    int boardSquare = 0;
    // The piece follows the pointer instead.
    bool heldBack = false;
    bool lastMoveFrame = false;
};

struct ExplorerSceneLabel {
    std::string text;
    platform::ViewRect rect;
    bool shown = true;
};

struct ExplorerBoardScene {
    ExplorerBoardGeometry geometry;
    platform::Color textColor;
    std::array<ExplorerSceneSquare, 64> squares {};
    platform::Color frameColor = kExplorerLastMoveFrame;
    std::vector<platform::ViewRect> targetBars;
    std::optional<platform::ViewRect> draggedRect;
    int32_t draggedPiece = chess::piece::empty;
    std::vector<PlacedBoardText> texts;
    ExplorerSceneLabel whiteName;
    ExplorerSceneLabel materialCount;
    ExplorerSceneLabel blackName;
    // The text of the opening-name strip: the loaded game's listing and the opening's name.
    std::string openingText;
};

ExplorerBoardScene buildExplorerBoardScene(const ExplorerSceneInput& input);

// Pawns 1, knights and bishops 3, rooks 5, queens 9, kings nothing: "39-39" at the start, White's
// total first.
std::string materialCountText(const chess::Board& board);

// The background the settings choose (1 to 8); none for the textures 9 and 10 and for any other
// value, which keep what the board has.
std::optional<platform::Color> explorerBackground(int boardBackground);

} // namespace corvane::openings
