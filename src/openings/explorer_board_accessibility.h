// What a screen reader finds on the explorer's board, in this order: White's name, the material
// count and Black's name (the labels of a loaded PGN game), the 64 squares from the top-left
// one as drawn ("a8 Black Rook", "e4 empty legal square to move"), the four step arrows
// ("Backward All", "Backward One", "Forward One", "Forward All") and the opening name
// ("Opening Name: not named"). The board's Analyze button follows them. Each element has the
// frame of what it stands for and follows the position, the selection and a flip. Also here:
// the last move as it is spoken after each step ("1.. Nf6" becomes "1... Knight  f6").
#pragma once

#include "openings/explorer_board_scene.h"
#include "openings/explorer_game_state.h"
#include "platform/view_rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::openings {

inline constexpr int kExplorerFirstSquareElement = 3;
inline constexpr int kExplorerFirstArrowElement = 67;
inline constexpr int kExplorerOpeningNameElement = 71;
inline constexpr int kExplorerElementCount = 72;

enum class ExplorerElementRole { Label, Square, Arrow, OpeningName };

struct ExplorerElement {
    ExplorerElementRole role = ExplorerElementRole::Label;
    std::string name;
    platform::ViewRect frame;
    bool shown = true;
    // The display square (0 = top left) or the arrow (1 to 4).
    int target = 0;
};

std::vector<ExplorerElement> explorerAccessibleElements(
    const ExplorerBoardScene& scene, const ExplorerGameState& game, int from);

// The name of the square shown at display square `displaySquare`, with its piece, whether it
// is the selected square and whether the selected piece may move there.
std::string explorerSquareName(const ExplorerGameState& game, int displaySquare, int from);

// The move label of the control bar ("12.. Bxa6+", "3 O-O") as a screen reader speaks it.
std::string spokenMove(std::string_view label);

} // namespace corvane::openings
