/*
 * Checks which calls switchTab makes on the window and its tabs, and in what order. A recording
 * host and its five recording tabs append to one shared list, so calls on different objects form a
 * single sequence that each case compares whole. For the Channels tab the host runs the real
 * showSplitTab, so its steps are checked as part of the same sequence.
 */
#include "shell/tab_switch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace corvane::shell;

namespace {

using Calls = std::vector<std::string>;

// Writes a call as index, dot and name, such as "1.shown", and adds "(NO)" when animated is false.
// No expected list has that suffix, so an unanimated call fails its case.
class RecordingTab : public corvane::platform::TabController {
public:
    RecordingTab(int index, Calls& calls)
        : name_(std::to_string(index))
        , calls_(calls)
    {
    }
    void tabAboutToShow(bool animated) override { record("aboutToShow", animated); }
    void tabShown(bool animated) override { record("shown", animated); }
    void tabAboutToHide(bool animated) override { record("aboutToHide", animated); }
    void tabHidden(bool animated) override { record("hidden", animated); }

private:
    void record(const char* call, bool animated)
    {
        calls_.push_back(name_ + "." + call + (animated ? "" : "(NO)"));
    }
    std::string name_;
    Calls& calls_;
};

// The window side of the switch with the real split-tab sequence, recording every step.
class RecordingHost : public TabSwitchHost {
public:
    RecordingHost()
        : tabs_ { RecordingTab(0, calls), RecordingTab(1, calls), RecordingTab(2, calls),
            RecordingTab(3, calls), RecordingTab(4, calls) }
    {
    }
    // Must stay declared before tabs_: members are built in declaration order and destroyed in
    // reverse, so the list outlives the tabs that hold a reference to it.
    Calls calls;

    // at() throws for an index outside 0 to 4 rather than reading past the array.
    corvane::platform::TabController& tabController(int index) override { return tabs_.at(index); }
    void removeBoardSubViews() override { calls.push_back("removeBoardSubViews"); }
    void setUpBoard() override { calls.push_back("setUpBoard"); }
    void setupSplitTabToAppear() override
    {
        // Recorded before showSplitTab runs, because that function works on this same host and its
        // steps must come after this one.
        calls.push_back("setupSplitTabToAppear");
        showSplitTab(*this);
    }
    void prepareSplitTab() override { calls.push_back("prepareSplitTab"); }
    void refreshMainConsole() override { calls.push_back("refreshMainConsole"); }
    void removeAllVisiblePopups() override { calls.push_back("removeAllVisiblePopups"); }
    void addAllPopups() override { calls.push_back("addAllPopups"); }

private:
    std::array<RecordingTab, 5> tabs_;
};

TEST(TabSwitch, MakesTheCallsOfTheTabLeftThenOfTheTabEntered)
{
    struct Case {
        const char* name;
        int last;
        int selected;
        Calls expected;
    };
    // Leaving the Main View or Channels gives aboutToHide and hidden, leaving the Board only
    // hidden, and leaving the other two nothing. Popups go when one of those three is left and
    // come back when one is entered, so Channels to Re-Connect removes them without adding them
    // again. Entering the Board calls setUpBoard where the other tabs call removeBoardSubViews.
    // Selecting the current tab again is no shortcut: it runs both the leaving and the entering
    // calls.
    const Case cases[] = {
        { "first switch after launch leaves nothing", noTab, mainViewIndex,
            { "removeBoardSubViews", "refreshMainConsole", "1.aboutToShow", "1.shown",
                "addAllPopups" } },
        { "leaving Re-Connect makes no call", reConnectIndex, settingsIndex,
            { "removeBoardSubViews", "4.shown" } },
        { "leaving Settings makes no call", settingsIndex, reConnectIndex,
            { "removeBoardSubViews", "0.shown" } },
        { "leaving the Board makes only hidden", boardIndex, settingsIndex,
            { "3.hidden", "removeAllVisiblePopups", "removeBoardSubViews", "4.shown" } },
        { "leaving the Main View for the Board", mainViewIndex, boardIndex,
            { "1.aboutToHide", "1.hidden", "removeAllVisiblePopups", "setUpBoard", "3.shown",
                "addAllPopups" } },
        { "entering Channels goes through setupSplitTabToAppear", reConnectIndex, channelsIndex,
            { "setupSplitTabToAppear", "removeBoardSubViews", "prepareSplitTab", "2.aboutToShow",
                "2.shown", "addAllPopups" } },
        { "leaving Channels", channelsIndex, reConnectIndex,
            { "2.aboutToHide", "2.hidden", "removeAllVisiblePopups", "removeBoardSubViews",
                "0.shown" } },
        { "selecting the Main View again", mainViewIndex, mainViewIndex,
            { "1.aboutToHide", "1.hidden", "removeAllVisiblePopups", "removeBoardSubViews",
                "refreshMainConsole", "1.aboutToShow", "1.shown", "addAllPopups" } },
        { "selecting the Board again", boardIndex, boardIndex,
            { "3.hidden", "removeAllVisiblePopups", "setUpBoard", "3.shown", "addAllPopups" } },
        { "selecting Channels again", channelsIndex, channelsIndex,
            { "2.aboutToHide", "2.hidden", "removeAllVisiblePopups", "setupSplitTabToAppear",
                "removeBoardSubViews", "prepareSplitTab", "2.aboutToShow", "2.shown",
                "addAllPopups" } },
        { "selecting Settings again", settingsIndex, settingsIndex,
            { "removeBoardSubViews", "4.shown" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host starts with an empty list, so no calls carry over from the case before.
        RecordingHost host;
        EXPECT_EQ(switchTab(host, c.last, c.selected), c.selected);
        EXPECT_EQ(host.calls, c.expected);
    }
}

} // namespace
