// Where the parts of the Channels / Split Chat tab go, from the tab view's size. The consoles
// share the height left above the button band, prompt and command line (151 points); on a
// screen wider than tall the split consoles stand side by side. Without the status line the
// consoles grow and the rows below them move down.
#pragma once

#include "platform/view_rect.h"

namespace corvane::console {

struct SplitChatLayoutInput {
    double width = 0;
    double height = 0;
    double tabBarHeight = 0;
    bool showStatusBar = true;
    bool channelListMode = true;
};

struct SplitChatLayout {
    platform::ViewRect topConsole;
    // Not in the view in channel-list mode.
    platform::ViewRect bottomConsole;
    platform::ViewRect band;
    platform::ViewRect prefixButton;
    platform::ViewRect topButton;
    platform::ViewRect boardButton;
    platform::ViewRect actionsButton;
    platform::ViewRect prompt;
    platform::ViewRect commandLine;
    platform::ViewRect sendButton;
    bool sideBySide = false;
};

SplitChatLayout splitChatLayout(const SplitChatLayoutInput& input);

// The channel chooser covers the tab below the 30-point top margin, down to the tab bar.
platform::ViewRect channelsChooserFrame(
    double viewX, double width, double height, double tabBarHeight);

} // namespace corvane::console
