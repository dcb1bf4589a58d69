// What the explorer's board shows, worked out from the game state, the settings, the selection
// and the view's size: the shown model of the line at the ply on view (its position the right way
// up, the last move, the selected piece's legal targets) and the description of its
// surroundings: the opening-name strip, the texts (opening, result, arrows, coordinates), the
// three labels at the top (White's and Black's names of a loaded PGN game and the material
// count), the four step arrows, the last-move frame (magenta while an earlier ply is on view) and
// the reading order of the 72 elements a screen reader finds: White's name, the material count
// and Black's name, the 64 squares from the top-left one as drawn, the four arrows and the
// opening name ("Opening Name: not named"). Nothing here changes the game state.
#pragma once

#include "chess/board.h"
#include "chessboard/board_colors.h"
#include "chessboard/board_picture.h"
#include "openings/explorer_board_geometry.h"
#include "openings/explorer_game_state.h"
#include "platform/color.h"
#include "settings/shared_settings.h"

#include <optional>
#include <string>

namespace corvane::openings {

// The frame while an earlier ply than the line's last is on view.
inline constexpr platform::Color kExplorerEarlierMoveFrame { 215, 20, 200, 255 };
inline constexpr platform::Color kExplorerOpeningStrip { 170, 170, 170, 255 };
// The board's background until the settings choose one of the colours 1 to 8.
inline constexpr platform::Color kExplorerDefaultBackground { 240, 240, 240, 255 };

struct ExplorerSceneInput {
    const ExplorerGameState* game = nullptr;
    const settings::SharedSettings* settings = nullptr;
    ExplorerBoardSpace space;
    // The selected real square, or kNoSquare.
    int from = chess::kNoSquare;
    // The players of the loaded PGN game.
    std::string whiteName;
    std::string blackName;
};

// The shown model of the line at the ply on view, with the selected square's legal targets.
chessboard::ShownBoard explorerShownModel(const ExplorerGameState& game, int from);

chessboard::BoardPicture explorerBoardPicture(const ExplorerSceneInput& input);

// Pawns 1, knights and bishops 3, rooks 5, queens 9, kings nothing: "39-39" at the start, White's
// total first.
std::string materialCountText(const chess::Board& board);

// The background the settings choose (1 to 8); none for the textures 9 and 10 and for any other
// value, which keep what the board has.
std::optional<platform::Color> explorerBackground(int boardBackground);

} // namespace corvane::openings
