/*
 * Turns one tab selection into the calls made on the tab being left and the tab being entered.
 * switchTab runs the leaving half first, so popups removed with the old tab are put back after the
 * new one is shown. An index without a case, such as noTab at launch, leads to no call at all.
 */
#include "shell/tab_switch.h"

namespace corvane::shell {

namespace {

    void leaveTab(TabSwitchHost& host, int index)
    {
        switch (index) {
        case mainViewIndex:
        case channelsIndex:
            host.tabController(index).tabAboutToHide(true);
            host.tabController(index).tabHidden(true);
            host.removeAllVisiblePopups();
            break;
        case boardIndex:
            // The Board tab never gets tabAboutToHide: its overlays are torn down in tabHidden.
            host.tabController(index).tabHidden(true);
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
            host.tabController(index).tabShown(true);
            break;
        case mainViewIndex:
            host.removeBoardSubViews();
            host.refreshMainConsole();
            host.tabController(index).tabAboutToShow(true);
            host.tabController(index).tabShown(true);
            host.addAllPopups();
            break;
        case boardIndex:
            host.setUpBoard();
            host.tabController(index).tabShown(true);
            host.addAllPopups();
            break;
        case channelsIndex:
            // The tab's show calls are made by showSplitTab, the body of this step; repeating them
            // here would show the tab twice.
            host.setupSplitTabToAppear();
            break;
        default:
            break;
        }
    }

} // namespace

int switchTab(TabSwitchHost& host, int lastSelectedTab, int selected)
{
    // Selecting the shown tab again, say 1 after 1, still hides it and then shows it.
    leaveTab(host, lastSelectedTab);
    enterTab(host, selected);
    return selected;
}

void showSplitTab(TabSwitchHost& host)
{
    host.removeBoardSubViews();
    host.prepareSplitTab();
    host.tabController(channelsIndex).tabAboutToShow(true);
    host.tabController(channelsIndex).tabShown(true);
    host.addAllPopups();
}

} // namespace corvane::shell
