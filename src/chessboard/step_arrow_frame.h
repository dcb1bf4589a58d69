// The frame a screen reader is told for a step arrow ("<<", "<", ">", ">>", arrows 1 to 4) drawn
// as a label beside the board: a box a little larger than the label, reaching left of the first
// and the last arrow and centred on "<". The server and explorer boards place their arrows with
// it alike.
#pragma once

#include "platform/view_rect.h"

namespace corvane::chessboard {

// The frame of arrow 1 to 4 whose label starts at `left`, with the frame's top at `top`, for
// labels about `box` points high; empty for any other arrow.
platform::ViewRect stepArrowFrame(int arrow, double left, double top, double box);

} // namespace corvane::chessboard
