#include "app/ui/window_parser_views.h"

#include "app/ui/app_delegate.h"
#include "board/ui/board_view_controller.h"
#include "console/ui/view_controller_tab1.h"

namespace corvane::app::ui {

WindowParserViews::WindowParserViews(AppDelegate& delegate, std::function<void()> redrawMainConsole)
    : delegate_(delegate)
    , redrawMainConsole_(std::move(redrawMainConsole))
{
}

void WindowParserViews::redrawSplitConsoles()
{
    // The consoles keep their lines until told to read the log again.
    if (auto* tab = delegate_.viewControllerTab1())
        tab->redrawConsoles();
}

void WindowParserViews::redrawBoardConsole()
{
    if (auto* tab = delegate_.boardViewController())
        tab->update();
}

} // namespace corvane::app::ui
