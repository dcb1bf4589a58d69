// Size and place of the small observation board over the top right corner of the Channels /
// Split Chat tab's consoles. The size setting (largeObservedBoards, 1 to 4) scales it.
#pragma once

#include "platform/view_rect.h"

namespace corvane::console {

// Single precision, as the board's drawing code takes it.
float getBoardSizingFactor(int largeObservedBoards, bool landscape);

platform::ViewRect getBoardRectangle(double viewWidth, double viewHeight, float factor);

} // namespace corvane::console
