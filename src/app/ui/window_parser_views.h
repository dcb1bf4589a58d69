// The window as the server parser sees it: which tab is shown, bringing the Board tab forward
// when one of the user's games starts, and the consoles to redraw after chat was written.
#pragma once

#include "protocol/parser_views.h"

#include <functional>

namespace corvane::app::ui {

class AppDelegate;

class WindowParserViews : public protocol::TabBarView, public protocol::ConsoleViews {
public:
    WindowParserViews(AppDelegate& delegate, std::function<void()> redrawMainConsole);

    protocol::Tab selectedTab() const override;
    void bringBoardTabForward() override;

    void redrawMainConsole() override { redrawMainConsole_(); }
    void redrawSplitTopConsole() override;
    void redrawSplitBottomConsole() override;
    void redrawBoardConsole() override;

private:
    AppDelegate& delegate_;
    std::function<void()> redrawMainConsole_;
};

} // namespace corvane::app::ui
