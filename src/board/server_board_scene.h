// Everything a server board paints, worked out from the game record, what the view shows beyond
// it (the user's unconfirmed move, the premove, the ticking clock), the settings and the view's
// size: the layout (geometry, console area, text side, arrows), the 64 squares with their fill,
// piece and frames, the piece that follows the pointer during a drag, the crazyhouse holdings
// column and the text lines. The board view paints it as it paints every board's scene; the scene
// itself changes nothing in the record.
#pragma once

#include "board/board_text_layout.h"
#include "board/board_view_state.h"
#include "board/server_board_geometry.h"
#include "chess/board.h"
#include "chessboard/board_scene.h"
#include "session/game_state.h"
#include "settings/shared_settings.h"

#include <vector>

namespace corvane::board {

struct SceneInput {
    const session::GameState* game = nullptr;
    const settings::SharedSettings* settings = nullptr;
    // What the Board tab's board shows beyond the record; null on a small board.
    const BoardViewState* view = nullptr;
    int width = 0;
    int height = 0;
    bool embedded = false;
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

// The scene every board paints, with the layout its texts, hit tests and screen-reader elements
// come from.
struct ServerBoardScene : chessboard::BoardScene {
    BoardLayout layout;
};

// A view without a game shows its background only: hasGame is false and nothing else is set.
ServerBoardScene buildBoardScene(const SceneInput& input);

} // namespace corvane::board
