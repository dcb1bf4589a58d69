/*
 * Computes the main view's frames from the window size by plain arithmetic. The height left after
 * the fixed parts, `k`, anchors the rows below the console, so changing one of its terms moves
 * them together; the observed board is sized from the console's frame instead.
 */
#include "console/main_view_layout.h"

#include <algorithm>
#include <cmath>

namespace corvane::console {

namespace {
    // Whole points, cut toward zero, as the button frames are computed.
    double whole(double value)
    {
        return std::trunc(value);
    }
} // namespace

MainViewLayout layoutMainView(
    double width, double height, double tabBarHeight, bool showStatusBar, bool showChatPolicyBar)
{
    // A height of 800 with a tab bar of 50 leaves k = 599: with the status bar shown, the toolbar
    // is at 624, the status line at 668 and the command row at 699.
    const double k = height - 30 - tabBarHeight - 44 - 36 - 36 - 5;
    MainViewLayout layout;
    layout.mainConsole = { 0, 30, width, showStatusBar ? k : k + 26 };
    if (showChatPolicyBar) {
        // The bar is taken from the console's top, so the console's lower edge stays put; the
        // limits keep the bar from being taller than the console or negative.
        const double bar = std::min(kChatPolicyBarHeight, std::max(layout.mainConsole.height, 0.0));
        layout.chatPolicyBar = ViewRect { 0, 30, width, bar };
        layout.mainConsole.y += bar;
        layout.mainConsole.height -= bar;
    }
    layout.toolbar = { 0, showStatusBar ? k + 25 : k + 51, width, 44 };
    const double y = showStatusBar ? k + 100 : k + 105;
    layout.sendButton = { width - 65, y, 61, 36 };
    layout.prompt = { 0, y, 77, 36 };
    layout.inputBox = { 79, y, width - 79 - 65 - kCommandGap, 36 };
    // The status line stops where the command line starts.
    if (showStatusBar)
        layout.statusLabel = ViewRect { 0, k + 69, width, 31 };
    return layout;
}

ToolbarButtonFrames toolbarButtonFrames(const ViewRect& toolbar)
{
    const auto [x, y, w, h] = toolbar;
    // Only the toolbar's x and the widths are cut: at width 320 the buttons are 64 and 53 wide,
    // but the first starts at 186.67.
    return { { w * 7 / 12 + whole(x), y + 2, whole(whole(w) / 5), h - 4 },
        { whole(x) + w * 3 / 12, y + 2, whole(whole(w) / 6), h - 4 } };
}

double boardSizingFactor(int largeObservedBoards)
{
    switch (largeObservedBoards) {
    case 2:
        return 1.25;
    case 3:
        return 1.4;
    case 4:
        return 1.6;
    default:
        return 1.0;
    }
}

ViewRect observationBoardRectangle(const ViewRect& console, int largeObservedBoards)
{
    // The factor is computed in single precision, as the sizes were always worked out.
    const double factor = static_cast<float>(boardSizingFactor(largeObservedBoards));
    // A 400 by 600 console with two large boards gives 400 / 2 * 1.25 = 250, set against the right
    // edge and 280 high.
    const double side = std::min(console.width, console.height) / 2 * factor;
    return { console.x + console.width - side, console.y, side, side + 30 };
}

} // namespace corvane::console
