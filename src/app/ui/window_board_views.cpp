/*
 * Answers the parser's questions about the small boards by asking the delegate for the tab's
 * controller at each call. The pointer is tested first, so a tab without a controller counts as
 * not shown and is skipped on a refresh.
 */
#include "app/ui/window_board_views.h"

#include "app/ui/app_delegate.h"
#include "app/ui/view_controller.h"
#include "console/ui/small_board_stand_in.h"
#include "console/ui/view_controller_tab1.h"

namespace corvane::app::ui {

WindowBoardViews::WindowBoardViews(AppDelegate& delegate)
    : delegate_(delegate)
{
}

bool WindowBoardViews::mainSmallBoardShown() const
{
    const auto* main = delegate_.viewController();
    return main != nullptr && main->mysquares() != nullptr;
}

bool WindowBoardViews::splitSmallBoardShown() const
{
    const auto* tab = delegate_.viewControllerTab1();
    return tab != nullptr && tab->splitTabSquares()->shown();
}

void WindowBoardViews::refreshSmallBoards(const std::shared_ptr<session::GameState>& game)
{
    // The Main View's slot draws no game, so only the Channels tab's board has anything to redraw.
    auto* tab = delegate_.viewControllerTab1();
    if (tab == nullptr)
        return;
    auto* board = tab->splitTabSquares();
    // Without a game the board is not handed a new one; just its background is set.
    if (game)
        board->setMygame(game);
    board->setBackground();
}

} // namespace corvane::app::ui
