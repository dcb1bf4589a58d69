// The window's consoles as the server parser sees them: the ones to redraw after chat was
// written. The Main View and the Channels tab make their consoles read the chat log again; the
// Board tab has no console yet, so a repaint is all it needs.
#pragma once

#include "protocol/parser_views.h"

#include <functional>

namespace corvane::app::ui {

class AppDelegate;

class WindowParserViews : public protocol::ConsoleViews {
public:
    WindowParserViews(AppDelegate& delegate, std::function<void()> redrawMainConsole);

    void redrawMainConsole() override { redrawMainConsole_(); }
    void redrawSplitConsoles() override;
    void redrawBoardConsole() override;

private:
    AppDelegate& delegate_;
    std::function<void()> redrawMainConsole_;
};

} // namespace corvane::app::ui
