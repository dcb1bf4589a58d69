// Where the parts of the Channels / Split Chat tab go, from the tab view's size. The consoles
// share the height left above the button band, prompt and command line (151 points); on a
// tablet wider than tall the split consoles stand side by side. Without the status line the
// consoles grow and the rows below them move down.
#pragma once

#include "app/main_view_layout.h"

namespace corvane::console {

struct SplitChatLayoutInput {
    double width = 0;
    double height = 0;
    double tabBarHeight = 0;
    bool showStatusBar = true;
    bool channelListMode = true;
    bool pad = true;
};

struct SplitChatLayout {
    app::ViewRect topConsole;
    // Not in the view in channel-list mode.
    app::ViewRect bottomConsole;
    app::ViewRect band;
    app::ViewRect prefixButton;
    app::ViewRect topButton;
    app::ViewRect boardButton;
    // Only shown with the status line on.
    app::ViewRect statusLine;
    app::ViewRect actionsButton;
    app::ViewRect prompt;
    app::ViewRect commandLine;
    app::ViewRect sendButton;
    bool sideBySide = false;
};

SplitChatLayout splitChatLayout(const SplitChatLayoutInput& input);

// The channel chooser covers the tab below the 30-point top margin, down to the tab bar.
app::ViewRect channelsChooserFrame(double viewX, double width, double height, double tabBarHeight);

} // namespace corvane::console
