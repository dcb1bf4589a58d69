/*
 * Scales a nearly square board from the view's shorter side and sets it near the right edge.
 */
#include "console/small_board_geometry.h"

namespace corvane::console {

float getBoardSizingFactor(int largeObservedBoards, bool landscape)
{
    struct Factors {
        float portrait;
        float landscape;
    };
    static constexpr Factors bySetting[] = {
        { 1.35f, 1.25f },
        { 1.6f, 1.4f },
        { 1.85f, 1.6f },
    };
    if (largeObservedBoards < 2 || largeObservedBoards > 4)
        return 1.0f;
    const Factors& f = bySetting[largeObservedBoards - 2];
    return landscape ? f.landscape : f.portrait;
}

platform::ViewRect getBoardRectangle(double w, double h, float factor)
{
    const double f = factor;
    // For a view 400 wide and 800 high with factor 1, s is 160 and the board sits at x 220, 160 by
    // 190.
    if (w <= h) {
        const double s = 0.4 * w * f;
        return { w - s - 20, 20, s, s + 30 };
    }
    const double s = 0.4 * h * f;
    return { w - s - 25, 20, s + 10, s + 40 };
}

} // namespace corvane::console
