/*
 * Turns a change of tab into the calls that the old and the new page expect. switchTab lets the
 * old tab go, sets up the new one and returns the new index, which the caller keeps as the next
 * lastSelectedTab. An index without a case gets no calls.
 */
#include "app/ui/tab_switch.h"

namespace corvane::app::ui {

namespace {

    void leaveTab(TabSwitchHost& host, int index)
    {
        switch (index) {
        case mainViewTab:
        case splitTab:
            host.tabController(index).tabWillDisappear(true);
            host.tabController(index).tabDidDisappear(true);
            host.removeAllVisiblePopups();
            break;
        case boardTab:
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
        case reConnectTab:
        case settingsTab:
            host.removeBoardSubViews();
            host.tabController(index).tabDidAppear(true);
            break;
        case mainViewTab:
            host.removeBoardSubViews();
            host.refreshMainConsole();
            host.tabController(index).tabWillAppear(true);
            host.tabController(index).tabDidAppear(true);
            host.addAllPopups();
            break;
        case boardTab:
            host.setUpBoard();
            host.tabController(index).tabDidAppear(true);
            host.addAllPopups();
            break;
        case splitTab:
            // The appear calls for this tab are made in showSplitTab, after prepareSplitTab.
            host.setupSplitTabToAppear();
            break;
        default:
            break;
        }
    }

} // namespace

int switchTab(TabSwitchHost& host, int lastSelectedTab, int selected)
{
    // Leaving must come first. From the Main View to the Board, removeAllVisiblePopups runs and
    // then addAllPopups; the other way round, the popups just added for the Board would be taken
    // down again.
    leaveTab(host, lastSelectedTab);
    enterTab(host, selected);
    return selected;
}

void showSplitTab(TabSwitchHost& host)
{
    host.removeBoardSubViews();
    host.prepareSplitTab();
    host.tabController(splitTab).tabWillAppear(true);
    host.tabController(splitTab).tabDidAppear(true);
    host.addAllPopups();
}

} // namespace corvane::app::ui
