#include "shell/tab_switch.h"

namespace corvane::shell {

namespace {

    void leaveTab(TabSwitchHost& host, int index)
    {
        switch (index) {
        case mainViewIndex:
        case channelsIndex:
            host.tabController(index).tabWillDisappear(true);
            host.tabController(index).tabDidDisappear(true);
            host.removeAllVisiblePopups();
            break;
        case boardIndex:
            // The Board tab never gets tabWillDisappear: its overlays are torn down in "did".
            host.tabController(index).tabDidDisappear(true);
            host.removeAllVisiblePopups();
            break;
        default:
            break;
        }
    }

    void enterTab(TabSwitchHost& host, int index)
    {
        switch (index) {
        case reConnectIndex:
        case settingsIndex:
            host.removeBoardSubViews();
            host.tabController(index).tabDidAppear(true);
            break;
        case mainViewIndex:
            host.removeBoardSubViews();
            host.refreshMainConsole();
            host.tabController(index).tabWillAppear(true);
            host.tabController(index).tabDidAppear(true);
            host.addAllPopups();
            break;
        case boardIndex:
            host.setUpBoard();
            host.tabController(index).tabDidAppear(true);
            host.addAllPopups();
            break;
        case channelsIndex:
            host.setupSplitTabToAppear();
            break;
        default:
            break;
        }
    }

} // namespace

int switchTab(TabSwitchHost& host, int lastSelectedTab, int selected)
{
    leaveTab(host, lastSelectedTab);
    enterTab(host, selected);
    return selected;
}

void showSplitTab(TabSwitchHost& host)
{
    host.removeBoardSubViews();
    host.prepareSplitTab();
    host.tabController(channelsIndex).tabWillAppear(true);
    host.tabController(channelsIndex).tabDidAppear(true);
    host.addAllPopups();
}

} // namespace corvane::shell
