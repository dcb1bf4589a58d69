#include "shell/ui/presenter.h"

#include "board/spoken_server_move.h"
#include "board/ui/board_tab.h"
#include "board/ui/server_board_view.h"
#include "connection/ui/log_on_tab.h"
#include "console/ui/channels_tab.h"
#include "console/ui/main_view_tab.h"
#include "openings/ui/analysis_panel.h"
#include "platform/qt/alert.h"
#include "platform/qt/drawn_elements_accessible.h"
#include "platform/qt/localized_text.h"
#include "protocol/output_sinks.h"
#include "seeks/ui/top_games_view.h"
#include "seeks/ui/tournament_join_popup.h"
#include "seeks/ui/tournament_join_view.h"
#include "session/open_games_rules.h"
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
            tabs.board->redrawConsole();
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
    return window_ != nullptr && window_->tabs().board->overlays().dazGameViewClass() != nullptr;
}

bool Presenter::smallBoardShown() const
{
    if (window_ == nullptr)
        return false;
    const auto& tabs = window_->tabs();
    return tabs.mainView->observationSlot() != nullptr || tabs.channels->splitBoardShown();
}

bool Presenter::boardTabHasBoard() const
{
    return window_ != nullptr;
}

board::ui::ServerBoardView* Presenter::tabBoard() const
{
    return window_ != nullptr ? window_->tabs().board->boardView() : nullptr;
}

std::vector<board::ui::ServerBoardView*> Presenter::smallBoards() const
{
    std::vector<board::ui::ServerBoardView*> boards;
    if (window_ == nullptr)
        return boards;
    const auto& tabs = window_->tabs();
    for (QWidget* slot : { tabs.mainView->observationSlot(), tabs.channels->splitTabSquares() }) {
        if (auto* board = qobject_cast<board::ui::ServerBoardView*>(slot))
            boards.push_back(board);
    }
    return boards;
}

openings::ui::AnalysisPanel* Presenter::analysisPanel() const
{
    if (window_ == nullptr)
        return nullptr;
    const auto* panel = window_->tabs().board->analysisPanel();
    return panel != nullptr ? qobject_cast<openings::ui::AnalysisPanel*>(panel->widget()) : nullptr;
}

void Presenter::refreshSmallBoards(const std::shared_ptr<session::GameState>& game)
{
    for (auto* board : smallBoards()) {
        if (game)
            board->setShownGame(game);
        board->setBackground();
        board->redraw();
    }
}

std::shared_ptr<session::GameState> Presenter::smallBoardGame(
    const std::shared_ptr<session::GameState>& current) const
{
    return openGames_ != nullptr ? session::smallBoardGame(current, openGames_->openGames())
                                 : current;
}

void Presenter::shownGameChanged(const std::shared_ptr<session::GameState>& game)
{
    // Only a different game is handed over.
    const auto shown = smallBoardGame(game);
    for (auto* board : smallBoards()) {
        if (shown && board->shownGame() != shown)
            board->setShownGame(shown);
    }
}

void Presenter::setNextPrevGameButtonsVisibleEnabled(bool visible)
{
    if (window_ != nullptr)
        window_->tabs().board->setNextPrevGameButtonsVisibleEnabled(visible);
}

void Presenter::playMoveSound()
{
    const std::string_view file = protocol::soundFileFor("move");
    if (sounds_ != nullptr && !file.empty())
        sounds_->play(file);
}

void Presenter::showGame(const std::shared_ptr<session::GameState>& game)
{
    if (window_ == nullptr)
        return;
    tabBoard()->setShownGame(game);
    window_->tabs().board->gameChanged();
    // A running analysis follows the newly shown game.
    if (auto* analysis = analysisPanel())
        analysis->updateEngineWithPosition();
}

void Presenter::gameStarted(const std::shared_ptr<session::GameState>& current)
{
    if (window_ == nullptr)
        return;
    refreshSmallBoards(smallBoardGame(current));
    tabBoard()->setBackground();
    tabBoard()->redraw();
    window_->tabs().board->gameChanged();
}

void Presenter::ownGameStarting()
{
    if (window_ != nullptr)
        window_->tabs().board->overlays().removeSeekView();
}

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
    // A result changes the board's tint.
    tabBoard()->setBackground();
    tabBoard()->redraw();
    window_->tabs().board->gameChanged();
}

void Presenter::gameEnded(bool current)
{
    if (window_ == nullptr)
        return;
    for (auto* board : smallBoards()) {
        if (current && board->shownGame() == tabBoard()->shownGame())
            board->gameEnded();
        else
            board->redraw();
    }
    if (current)
        tabBoard()->gameEnded();
    else
        tabBoard()->redraw();
    window_->tabs().board->gameChanged();
}

void Presenter::examiningChanged()
{
    if (window_ == nullptr)
        return;
    tabBoard()->redraw();
    for (auto* board : smallBoards())
        board->redraw();
    window_->tabs().board->gameChanged();
}

void Presenter::clockChanged(std::string_view running)
{
    if (window_ == nullptr)
        return;
    tabBoard()->startStopClock(running);
    for (auto* board : smallBoards()) {
        if (board->shownGame() == tabBoard()->shownGame())
            board->startStopClock(running);
    }
}

void Presenter::currentGameUpdated(bool current, bool transition)
{
    // The boards show the current game, and a small board may show the game observed during the
    // user's own: news of another game only redraws the others.
    for (auto* board : smallBoards()) {
        if (current)
            board->gameUpdated(transition);
        else if (board->shownGame() != tabBoard()->shownGame())
            board->gameUpdated(false);
        else
            board->redraw();
    }
    if (current)
        tabBoard()->gameUpdated(transition);
    else
        tabBoard()->redraw();
    window_->tabs().board->gameChanged();
}

void Presenter::userToMove(const std::shared_ptr<session::GameState>& game)
{
    // Only the Board tab's board takes premoves.
    if (window_ != nullptr)
        tabBoard()->userToMove(*game);
}

void Presenter::positionChanged(bool current, bool analysable)
{
    if (window_ == nullptr)
        return;
    // Moves of a game the user does not play fade in.
    currentGameUpdated(current, analysable);
    if (auto* analysis = analysisPanel(); analysis != nullptr && current && analysable)
        analysis->updateEngineWithMove();
    if (shown(boardIndex) && settings_.gameSounds() && current)
        playMoveSound();
    // An observed game's moves are heard while its small board is on screen.
    const auto& tabs = window_->tabs();
    const bool smallBoardOnScreen
        = (shown(mainViewIndex) && tabs.mainView->observationSlot() != nullptr)
        || (shown(channelsIndex) && tabs.channels->splitBoardShown());
    if (settings_.observationSounds() && current && smallBoardOnScreen)
        playMoveSound();
}

void Presenter::holdingsChanged(bool current)
{
    if (window_ == nullptr)
        return;
    // The boards redraw the hands only: the user's move shown before the server's board line
    // stays, whichever game the line names.
    for (auto* board : smallBoards()) {
        board->redraw();
        if (current && board->shownGame() == tabBoard()->shownGame())
            platform::qt::notifyElementsChanged(board);
    }
    tabBoard()->redraw();
    if (current)
        platform::qt::notifyElementsChanged(tabBoard());
    window_->tabs().board->gameChanged();
    if (shown(boardIndex) && settings_.gameSounds())
        playMoveSound();
}

void Presenter::moveRefused()
{
    if (window_ != nullptr)
        tabBoard()->moveRefused();
}

void Presenter::lastMoveAnnounced(const session::GameState& game, const std::string& moveText)
{
    if (window_ == nullptr || !shown(boardIndex) || tabBoard()->shownGame().get() != &game)
        return;
    platform::qt::announceToScreenReader(
        tabBoard(), QString::fromStdString(board::spokenServerMove(moveText)));
}

void Presenter::boardSettingsChanged()
{
    if (window_ == nullptr)
        return;
    tabBoard()->setBackground();
    tabBoard()->redraw();
    refreshSmallBoards(nullptr);
}

void Presenter::eventListChanged()
{
    if (window_ == nullptr || !shown(boardIndex))
        return;
    if (auto* panel
        = qobject_cast<seeks::ui::TopGamesView*>(window_->tabs().board->overlays().topGamesView()))
        panel->reload();
}

void Presenter::tournamentListChanged()
{
    if (window_ == nullptr)
        return;
    if (auto* panel = qobject_cast<seeks::ui::TournamentJoinView*>(
            window_->tabs().board->overlays().tournamentJoinView()))
        panel->reload();
}

void Presenter::loggedOn()
{
    if (window_ == nullptr)
        return;
    auto* mainView = window_->tabs().mainView;
    // After the rest of this chunk, as the bar reads state that later datagrams may set.
    mainQueue_.postToMain([view = QPointer(mainView), board = QPointer(window_->tabs().board)] {
        if (view)
            view->updateEulaViewHidden();
        if (board)
            board->chatPolicyChanged();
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
    tabs.mainView->tabAboutToHide(true);
    tabs.mainView->tabHidden(true);
    tabs.logOn->tabShown(true);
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
    window_->tabs().board->chatPolicyChanged();
}

} // namespace corvane::shell::ui
