// What a screen reader finds on the explorer's board, in this order: White's name, the material
// count and Black's name (the labels of a loaded PGN game), the 64 squares from the top-left
// one as drawn, named as on every board ("a8 Black Rook", "e4 empty legal square to move"), the
// four step arrows ("Backward All", "Backward One", "Forward One", "Forward All") and the opening
// name ("Opening Name: not named"). The board's Analyze button follows them. Each element has the
// frame of what it stands for and follows the position, the selection and a flip. Also here:
// the last move as it is spoken after each step ("1.. Nf6" becomes "1... Knight  f6").
#pragma once

#include "chessboard/accessible_element.h"
#include "openings/explorer_board_scene.h"
#include "openings/explorer_game_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::openings {

inline constexpr int kExplorerFirstSquareElement = 3;
inline constexpr int kExplorerFirstArrowElement = 67;
inline constexpr int kExplorerOpeningNameElement = 71;
inline constexpr int kExplorerElementCount = 72;

// `from` is the selected board square (0 = a8), or -1.
std::vector<chessboard::AccessibleElement> explorerAccessibleElements(
    const ExplorerBoardScene& scene, const ExplorerGameState& game, int from,
    bool announceEmpty = true);

// The move label of the control bar ("12.. Bxa6+", "3 O-O") as a screen reader speaks it.
std::string spokenMove(std::string_view label);

} // namespace corvane::openings
