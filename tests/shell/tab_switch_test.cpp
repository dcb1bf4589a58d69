#include "shell/tab_switch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace corvane::shell;

namespace {

using Calls = std::vector<std::string>;

class RecordingTab : public corvane::platform::TabController {
public:
    RecordingTab(int index, Calls& calls)
        : name_(std::to_string(index))
        , calls_(calls)
    {
    }
    void tabWillAppear(bool animated) override { record("willAppear", animated); }
    void tabDidAppear(bool animated) override { record("didAppear", animated); }
    void tabWillDisappear(bool animated) override { record("willDisappear", animated); }
    void tabDidDisappear(bool animated) override { record("didDisappear", animated); }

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
    Calls calls;

    corvane::platform::TabController& tabController(int index) override { return tabs_.at(index); }
    void removeBoardSubViews() override { calls.push_back("removeBoardSubViews"); }
    void setUpBoard() override { calls.push_back("setUpBoard"); }
    void setupSplitTabToAppear() override
    {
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
    const Case cases[] = {
        { "first switch after launch leaves nothing", noTab, mainViewIndex,
            { "removeBoardSubViews", "refreshMainConsole", "1.willAppear", "1.didAppear",
                "addAllPopups" } },
        { "leaving Re-Connect makes no call", reConnectIndex, settingsIndex,
            { "removeBoardSubViews", "4.didAppear" } },
        { "leaving Settings makes no call", settingsIndex, reConnectIndex,
            { "removeBoardSubViews", "0.didAppear" } },
        { "leaving the Board makes only didDisappear", boardIndex, settingsIndex,
            { "3.didDisappear", "removeAllVisiblePopups", "removeBoardSubViews", "4.didAppear" } },
        { "leaving the Main View for the Board", mainViewIndex, boardIndex,
            { "1.willDisappear", "1.didDisappear", "removeAllVisiblePopups", "setUpBoard",
                "3.didAppear", "addAllPopups" } },
        { "entering Channels goes through setupSplitTabToAppear", reConnectIndex, channelsIndex,
            { "setupSplitTabToAppear", "removeBoardSubViews", "prepareSplitTab", "2.willAppear",
                "2.didAppear", "addAllPopups" } },
        { "leaving Channels", channelsIndex, reConnectIndex,
            { "2.willDisappear", "2.didDisappear", "removeAllVisiblePopups", "removeBoardSubViews",
                "0.didAppear" } },
        { "selecting the Main View again", mainViewIndex, mainViewIndex,
            { "1.willDisappear", "1.didDisappear", "removeAllVisiblePopups", "removeBoardSubViews",
                "refreshMainConsole", "1.willAppear", "1.didAppear", "addAllPopups" } },
        { "selecting the Board again", boardIndex, boardIndex,
            { "3.didDisappear", "removeAllVisiblePopups", "setUpBoard", "3.didAppear",
                "addAllPopups" } },
        { "selecting Channels again", channelsIndex, channelsIndex,
            { "2.willDisappear", "2.didDisappear", "removeAllVisiblePopups",
                "setupSplitTabToAppear", "removeBoardSubViews", "prepareSplitTab", "2.willAppear",
                "2.didAppear", "addAllPopups" } },
        { "selecting Settings again", settingsIndex, settingsIndex,
            { "removeBoardSubViews", "4.didAppear" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        EXPECT_EQ(switchTab(host, c.last, c.selected), c.selected);
        EXPECT_EQ(host.calls, c.expected);
    }
}

} // namespace
