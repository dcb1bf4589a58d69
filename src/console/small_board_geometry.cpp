#include "console/small_board_geometry.h"

namespace corvane::console {

float getBoardSizingFactor(int largeObservedBoards, bool pad, bool landscape)
{
    struct Factors {
        float padPortrait;
        float padLandscape;
        float other;
    };
    static constexpr Factors bySetting[] = {
        { 1.35f, 1.25f, 1.15f },
        { 1.6f, 1.4f, 1.25f },
        { 1.85f, 1.6f, 1.4f },
    };
    if (largeObservedBoards < 2 || largeObservedBoards > 4)
        return 1.0f;
    const Factors& f = bySetting[largeObservedBoards - 2];
    if (!pad)
        return f.other;
    return landscape ? f.padLandscape : f.padPortrait;
}

platform::ViewRect getBoardRectangle(double w, double h, bool pad, float factor)
{
    const double f = factor;
    if (pad) {
        if (w <= h) {
            const double s = 0.4 * w * f;
            return { w - s - 20, 20, s, s + 30 };
        }
        const double s = 0.4 * h * f;
        return { w - s - 25, 20, s + 10, s + 40 };
    }
    const double s = w <= h ? 0.55 * w * f : 0.5 * h;
    return { w - s - 5, 30, s, s + 30 };
}

} // namespace corvane::console
