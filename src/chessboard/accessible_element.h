// One element a screen reader finds on a board: a text line, a square, a step arrow or a cell of
// the crazyhouse holdings column, with its spoken name and the frame of what it stands for. Each
// board lists its elements in its own reading order; squares and hand cells are named through
// square_names, so that every board speaks them alike. An element that shows nothing has
// `shown` false and is not found on screen.
#pragma once

#include "platform/view_rect.h"

#include <string>

namespace corvane::chessboard {

enum class ElementRole { Text, Square, Arrow, Holding };

struct AccessibleElement {
    ElementRole role = ElementRole::Text;
    std::string name;
    platform::ViewRect frame;
    bool shown = false;
    // The display square, the arrow (1 to 4) or the holdings square the element stands for.
    int target = 0;
};

} // namespace corvane::chessboard
