// Where the Main View puts its parts, in points of the view: the console from y 30 down to the
// toolbar band, the command line under the band, and the focus status line (when shown) between
// them; the two toolbar buttons inside the band; the small observation board in the console's
// top right corner, always 30 points taller than wide; the chat-policy bar, while it shows, as a
// band across the top of the console's place, which the console leaves to it, so that it covers
// no row.
#pragma once

#include "platform/view_rect.h"

#include <optional>

namespace corvane::console {

using platform::ViewRect;

struct MainViewLayout {
    ViewRect mainConsole;
    ViewRect toolbar;
    ViewRect sendButton;
    ViewRect prompt;
    ViewRect inputBox;
    std::optional<ViewRect> statusLabel; // none when the status line is off
    std::optional<ViewRect> chatPolicyBar; // none while the bar is hidden
};

// The chat-policy bar's band, as high as the Board tab's notice over its console.
inline constexpr double kChatPolicyBarHeight = 40;

// Between a command line and its Send button, which would otherwise cover its right end.
inline constexpr double kCommandGap = 4;

// `tabBarHeight` counts only when the tab bar lies inside the view's bounds.
MainViewLayout layoutMainView(double width, double height, double tabBarHeight, bool showStatusBar,
    bool showChatPolicyBar = false);

struct ToolbarButtonFrames {
    ViewRect board;
    ViewRect prefix;
};

ToolbarButtonFrames toolbarButtonFrames(const ViewRect& toolbar);

// 1.0 for size 1, larger for the settings' observation-board sizes 2 to 4.
double boardSizingFactor(int largeObservedBoards);

ViewRect observationBoardRectangle(const ViewRect& console, int largeObservedBoards);

} // namespace corvane::console
