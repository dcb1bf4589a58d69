// What a screen reader finds on a server board: 74 elements in a fixed order (the game line, the
// material and last-move line, the top player's name and clock, the 64 squares from the top-left
// corner, the bottom player's name and clock, the four arrows), and in crazyhouse ten more for
// the pieces in hand. Each follows what is on screen: texts by the place they are drawn, squares
// by the position drawn (the scroll-back board too), arrows only while they are drawn and act.
// An element that shows nothing has an empty frame and is not shown.
#pragma once

#include "board/board_scene.h"
#include "platform/view_rect.h"

#include <string>
#include <vector>

namespace corvane::board {

inline constexpr int kBoardElementCount = 74;
inline constexpr int kFirstSquareElement = 4;
inline constexpr int kFirstArrowElement = 70;

enum class ElementRole { Text, Square, Arrow, Holding };

struct AccessibleElement {
    ElementRole role = ElementRole::Text;
    std::string name;
    platform::ViewRect frame;
    bool shown = false;
    // The display square, the arrow (1 to 4) or the holdings square the element stands for.
    int target = 0;
};

int squareElement(int square);

std::vector<AccessibleElement> accessibleElements(const BoardScene& scene, const SceneInput& input);

} // namespace corvane::board
