#include "app/ui/window_parser_views.h"

#include "app/ui/app_delegate.h"
#include "board/ui/board_view_controller.h"
#include "console/ui/view_controller_tab1.h"

#include <QTabWidget>

namespace corvane::app::ui {

WindowParserViews::WindowParserViews(AppDelegate& delegate, std::function<void()> redrawMainConsole)
    : delegate_(delegate)
    , redrawMainConsole_(std::move(redrawMainConsole))
{
}

protocol::Tab WindowParserViews::selectedTab() const
{
    const auto* tabs = delegate_.mainTabBarController();
    return static_cast<protocol::Tab>(tabs ? tabs->currentIndex() : reConnectTab);
}

void WindowParserViews::bringBoardTabForward()
{
    const int shown = delegate_.mainTabBarController()->currentIndex();
    if (shown == boardTab)
        return;
    // The next switch by the user makes the disappear calls of the tab shown now.
    delegate_.setLastSelectedTab(shown);
    delegate_.selectTab(boardTab);
    delegate_.setUpBoard();
    delegate_.boardViewController()->tabDidAppear(true);
}

// The Channels and Board tabs draw their chat when they are shown; a repaint brings them up to
// date.
void WindowParserViews::redrawSplitTopConsole()
{
    delegate_.viewControllerTab1()->update();
}

void WindowParserViews::redrawSplitBottomConsole()
{
    delegate_.viewControllerTab1()->update();
}

void WindowParserViews::redrawBoardConsole()
{
    delegate_.boardViewController()->update();
}

} // namespace corvane::app::ui
