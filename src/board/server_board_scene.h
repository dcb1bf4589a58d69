// What a server board shows, worked out from the game record, what the view shows beyond it (the
// user's unconfirmed move, the premove, the ticking clock), the settings and the view's size: the
// layout (geometry, console area, text side, arrows), the shown model of the game and the
// description of its surroundings, from which the board component builds the scene, the
// screen-reader elements and the hit tests. Nothing here changes the record.
#pragma once

#include "board/board_text_layout.h"
#include "board/board_view_state.h"
#include "board/server_board_geometry.h"
#include "chess/board.h"
#include "chessboard/board_picture.h"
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
    // What the Board tab needs for its console area.
    ConsoleRoom consoleRoom;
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

// The shown model of the game: the record's position the right way up (the unconfirmed move or
// the scroll-back board where the view shows one), its last move, the premove and the holdings.
chessboard::ShownBoard shownModel(const SceneInput& input);

// The board's surroundings: the text lines and the arrows where the layout puts them, and the
// reading order of the 74 elements a screen reader finds (the game line, the material and
// last-move line, the top player's name and clock, the 64 squares from the top-left corner, the
// bottom player's name and clock, the four arrows; in crazyhouse the ten hand cells after them,
// from the top of the column down). A view without a game shows its background only.
chessboard::BoardSurroundings surroundings(const SceneInput& input, const BoardLayout& layout);

chessboard::BoardPicture serverBoardPicture(const SceneInput& input);

} // namespace corvane::board
