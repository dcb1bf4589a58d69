// What a screen reader finds on a server board: 74 elements in a fixed order (the game line, the
// material and last-move line, the top player's name and clock, the 64 squares from the top-left
// corner, the bottom player's name and clock, the four arrows), and in crazyhouse ten more for
// the pieces in hand. Each follows what is on screen: texts by the place they are drawn, squares
// by the position drawn (the scroll-back board too), arrows only while they are drawn and act.
// An element that shows nothing has an empty frame and is not shown.
#pragma once

#include "board/server_board_scene.h"
#include "chessboard/accessible_element.h"

#include <vector>

namespace corvane::board {

inline constexpr int kBoardElementCount = 74;
inline constexpr int kFirstSquareElement = 4;
inline constexpr int kFirstArrowElement = 70;

using chessboard::AccessibleElement;
using chessboard::ElementRole;

int squareElement(int square);

std::vector<AccessibleElement> accessibleElements(
    const ServerBoardScene& scene, const SceneInput& input);

} // namespace corvane::board
