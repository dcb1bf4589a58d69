// What the main window tells its tabs when the user selects one (also the one already shown):
// first the tab being left, by the last selected index, then the tab being entered. Leaving the
// Main View or the Channels tab makes both disappear calls, leaving the Board tab only the "did"
// call, and leaving Re-Connect or Settings (or nothing, at launch) makes none. Bringing the
// Board or Channels tab forward always goes through setUpBoard / setupSplitTabToAppear.
#pragma once

#include "platform/tab_controller.h"

namespace corvane::shell {

enum TabIndex : int {
    noTab = -1,
    reConnectIndex = 0,
    mainViewIndex = 1,
    channelsIndex = 2,
    boardIndex = 3,
    settingsIndex = 4,
};

// The window's side of the tab switch: its five tabs and the steps around their calls.
class TabSwitchHost {
public:
    virtual ~TabSwitchHost() = default;

    virtual platform::TabController& tabController(int index) = 0;
    virtual void removeBoardSubViews() = 0;
    virtual void setUpBoard() = 0;
    virtual void setupSplitTabToAppear() = 0;
    // Sockets and font sizes for the Channels tab's consoles and small board.
    virtual void prepareSplitTab() = 0;
    // Font size and redraw of the Main View console.
    virtual void refreshMainConsole() = 0;
    virtual void removeAllVisiblePopups() = 0;
    virtual void addAllPopups() = 0;
};

// The user selected `selected`; answers the new last selected index.
int switchTab(TabSwitchHost& host, int lastSelectedTab, int selected);

// The body of setupSplitTabToAppear, shared by the tab switch and code that brings the
// Channels tab forward itself.
void showSplitTab(TabSwitchHost& host);

} // namespace corvane::shell
