#include "shell/ui/presenter.h"

#include "board/ui/board_tab.h"
#include "connection/ui/log_on_tab.h"
#include "console/ui/channels_tab.h"
#include "console/ui/main_view_tab.h"
#include "console/ui/small_board_stand_in.h"
#include "platform/qt/alert.h"
#include "platform/qt/localized_text.h"
#include "protocol/output_sinks.h"
#include "shell/ui/main_window.h"

#include <QMainWindow>
#include <QPointer>

namespace corvane::shell::ui {

using platform::qt::localizedText;

Presenter::Presenter(settings::SharedSettings& settings, const session::ChatLog& chatLog,
    const session::ChatLog& gameChatLog, platform::SoundPlayer* sounds,
    platform::Dispatcher& mainQueue)
    : settings_(settings)
    , chatLog_(chatLog)
    , gameChatLog_(gameChatLog)
    , sounds_(sounds)
    , mainQueue_(mainQueue)
{
}

bool Presenter::shown(int tab) const
{
    return window_ != nullptr && window_->getCurrentTab() == tab;
}

void Presenter::chatAdded(const session::ChatLog& log, std::string_view)
{
    if (window_ == nullptr)
        return;
    const auto& tabs = window_->tabs();
    if (&log == &gameChatLog_) {
        if (shown(boardIndex))
            tabs.board->update();
        return;
    }
    if (&log != &chatLog_)
        return;
    // A console that is not shown reads the log again when its tab appears.
    if (shown(channelsIndex))
        tabs.channels->redrawConsoles();
    else if (shown(mainViewIndex))
        tabs.mainView->redrawConsole();
}

bool Presenter::gameListOverlayOpen() const
{
    return false;
}

bool Presenter::smallBoardShown() const
{
    if (window_ == nullptr)
        return false;
    const auto& tabs = window_->tabs();
    return tabs.mainView->observationSlot() != nullptr || tabs.channels->splitTabSquares()->shown();
}

bool Presenter::boardTabHasBoard() const
{
    return false;
}

void Presenter::refreshSmallBoards(const std::shared_ptr<session::GameState>& game)
{
    if (window_ == nullptr)
        return;
    // The Main View's slot draws no game, so only the Channels tab's board has anything to redraw.
    auto* board = window_->tabs().channels->splitTabSquares();
    if (game)
        board->setMygame(game);
    board->setBackground();
}

void Presenter::playMoveSound()
{
    const std::string_view file = protocol::soundFileFor("move");
    if (sounds_ != nullptr && !file.empty())
        sounds_->play(file);
}

void Presenter::showGame(const std::shared_ptr<session::GameState>&) { }

void Presenter::gameStarted(const std::shared_ptr<session::GameState>& current)
{
    if (window_ == nullptr)
        return;
    refreshSmallBoards(current);
    if (shown(boardIndex))
        window_->tabs().board->update();
}

void Presenter::ownGameStarting() { }

void Presenter::ownGameStarted()
{
    if (window_ == nullptr)
        return;
    if (!shown(boardIndex))
        window_->bringBoardTabForward();
}

void Presenter::boardsChanged(const std::shared_ptr<session::GameState>& game)
{
    if (window_ == nullptr)
        return;
    refreshSmallBoards(game);
    if (shown(boardIndex))
        window_->tabs().board->update();
}

void Presenter::gameEnded(bool) { }

void Presenter::examiningChanged()
{
    if (window_ == nullptr)
        return;
    if (shown(boardIndex))
        window_->tabs().board->update();
}

void Presenter::clockChanged(std::string_view) { }

void Presenter::positionChanged(bool current, bool)
{
    if (window_ == nullptr)
        return;
    if (shown(boardIndex)) {
        window_->tabs().board->update();
        if (settings_.gameSounds() && current)
            playMoveSound();
    }
    // An observed game's moves are heard while its small board is on screen.
    const auto& tabs = window_->tabs();
    const bool smallBoardOnScreen
        = (shown(mainViewIndex) && tabs.mainView->observationSlot() != nullptr)
        || (shown(channelsIndex) && tabs.channels->splitTabSquares()->shown());
    if (settings_.observationSounds() && current && smallBoardOnScreen)
        playMoveSound();
    refreshSmallBoards(nullptr);
}

void Presenter::holdingsChanged()
{
    if (window_ == nullptr)
        return;
    if (shown(boardIndex)) {
        window_->tabs().board->update();
        if (settings_.gameSounds())
            playMoveSound();
    }
    refreshSmallBoards(nullptr);
}

void Presenter::loggedOn()
{
    if (window_ == nullptr)
        return;
    auto* mainView = window_->tabs().mainView;
    // After the rest of this chunk, as the bar reads state that later datagrams may set.
    mainQueue_.postToMain([view = QPointer(mainView)] {
        if (view)
            view->updateEulaViewHidden();
    });
    window_->tabs().logOn->setWarning(QString());
}

void Presenter::logOnRefused()
{
    if (window_ == nullptr)
        return;
    // A refusal after the server has named the user is not about this log-on.
    if (!settings_.whoAmI().empty())
        return;
    const auto& tabs = window_->tabs();
    tabs.logOn->setWarning(localizedText("Bad name or password"));
    window_->selectTab(reConnectIndex);
    // The Main View's disappear calls are made here, so the next switch makes none.
    window_->setLastSelectedTab(reConnectIndex);
    tabs.mainView->tabWillDisappear(true);
    tabs.mainView->tabDidDisappear(true);
    tabs.logOn->tabDidAppear(true);
}

void Presenter::networkUnavailable()
{
    if (window_ == nullptr)
        return;
    platform::qt::showAlert(window_->tabs().mainView, localizedText("Check Network Status."),
        localizedText("This application requires internet.  Check that you are connected."));
}

void Presenter::loggedOff()
{
    if (window_ == nullptr)
        return;
    window_->tabs().mainView->updateEulaViewHidden();
}

} // namespace corvane::shell::ui
