/*
 * Computes the tab's frames from top to bottom in one pass: consoles first, then the button band,
 * then the rows under it. The split consoles' heights and the row positions derive from half, the
 * height of one stacked console with the status line on. In channel-list mode the top console
 * takes the whole shared height instead.
 */
#include "console/split_chat_layout.h"

#include "console/main_view_layout.h"

#include <cmath>

namespace corvane::console {

namespace {
    // Top margin 30, band 44, status line 36, command line 36 and 5 between.
    constexpr double fixedRows = 151;
    constexpr double bandHeight = 44;
    constexpr double rowHeight = 36;

    void placeBandButtons(SplitChatLayout& layout, double width)
    {
        const double bandY = layout.band.y + 2;
        const double buttonHeight = layout.band.height - 4;
        // Widths are cut to whole points while positions stay fractional: at 375 wide the prefix
        // button starts at 62.5 and is 62 wide.
        const auto floorWidth = static_cast<long>(std::floor(width));
        const double sixth = static_cast<double>(floorWidth / 6);
        layout.prefixButton = { width / 6, bandY, sixth, buttonHeight };
        layout.topButton = { width / 2 - sixth / 2, bandY, sixth, buttonHeight };
        layout.boardButton
            = { 3 * width / 5, bandY, static_cast<double>(3 * floorWidth / 8), buttonHeight };
    }
}

SplitChatLayout splitChatLayout(const SplitChatLayoutInput& in)
{
    SplitChatLayout layout;
    const double w = in.width;
    // Height 800 with a 49-point tab bar leaves 600, so half is 290; with the status line on,
    // stacked consoles span 30 to 320 and 330 to 620, and the band starts at 625.
    const double half = (in.height - in.tabBarHeight - fixedRows) / 2 - 10;
    const double topHeight = in.showStatusBar ? half : half + 22;
    const double bottomHeight = in.showStatusBar ? half : half + 18;
    layout.sideBySide = !in.channelListMode && in.width > in.height;
    if (in.channelListMode) {
        layout.topConsole = { 0, 30, w, in.height - in.tabBarHeight - fixedRows };
        layout.bottomConsole = { 0, bottomHeight + 40, w, bottomHeight };
    } else if (layout.sideBySide) {
        layout.topConsole = { w / 2 + 5, 30, w / 2 - 5, 2 * topHeight + 5 };
        layout.bottomConsole = { 0, 30, w / 2 - 5, 2 * bottomHeight + 5 };
    } else {
        layout.topConsole = { 0, 30, w, topHeight };
        layout.bottomConsole = { 0, bottomHeight + 40, w, bottomHeight };
    }

    const double r0 = 2 * half + 45;
    const double r1 = r0 + bandHeight;
    const double r2 = r1 + 31 + (in.showStatusBar ? 0 : 5);
    layout.band = { 0, in.showStatusBar ? r0 : r0 + 26, w, bandHeight };
    // The buttons are placed from band.y and band.height, so the band must be set first.
    placeBandButtons(layout, w);
    layout.actionsButton = { 0, r1, 77, rowHeight };
    layout.prompt = { 0, r2, 77, rowHeight };
    // At 400 wide the command line runs from 79 to 331 and Send from 335 to 396.
    layout.commandLine = { 79, r2, w - 79 - 65 - kCommandGap, rowHeight };
    layout.sendButton = { w - 65, r2, 61, rowHeight };
    return layout;
}

platform::ViewRect channelsChooserFrame(
    double viewX, double width, double height, double tabBarHeight)
{
    return { viewX, 30, width, height - 30 - tabBarHeight };
}

} // namespace corvane::console
