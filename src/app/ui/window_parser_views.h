// The window's consoles as the server parser sees them: the ones to redraw after chat was
// written. The Main View redraws its console; the Channels and Board tabs draw their chat when
// they are shown, so a repaint brings them up to date.
#pragma once

#include "protocol/parser_views.h"

#include <functional>

namespace corvane::app::ui {

class AppDelegate;

class WindowParserViews : public protocol::ConsoleViews {
public:
    WindowParserViews(AppDelegate& delegate, std::function<void()> redrawMainConsole);

    void redrawMainConsole() override { redrawMainConsole_(); }
    void redrawSplitTopConsole() override;
    void redrawSplitBottomConsole() override;
    void redrawBoardConsole() override;

private:
    AppDelegate& delegate_;
    std::function<void()> redrawMainConsole_;
};

} // namespace corvane::app::ui
