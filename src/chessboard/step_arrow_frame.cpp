/*
 * Offsets and widths differ by arrow while the height is always box + 8; with left 100 and box 20,
 * arrow 2 spans 90 to 114.
 */
#include "chessboard/step_arrow_frame.h"

namespace corvane::chessboard {

platform::ViewRect stepArrowFrame(int arrow, double left, double top, double box)
{
    switch (arrow) {
    case 1:
        return { left - 20, top, box + 20, box + 8 };
    case 2:
        return { left - box / 2, top, 1.2 * box, box + 8 };
    case 3:
        return { left, top, 1.2 * box, box + 8 };
    case 4:
        return { left - 14, top, box + 24, box + 8 };
    default:
        return {};
    }
}

} // namespace corvane::chessboard
