// The presenter: it hears what the stores, the parser and the connection report and turns it
// into redraws, sounds and tab changes according to what is on screen. When the Main View is
// shown its console redraws after chat enters the main log; when the Channels tab is shown, its
// consoles do; the Board tab's console follows the game chat log. Every board follows the games:
// the Board tab's board shows the registry's shown game and the small boards of the Main View and
// the Channels tab show it too; the Board tab's open lists reload when their stores change. It also
// answers the parser's one question about the screen. Main thread only.
#pragma once

#include "connection/connection.h"
#include "platform/dispatch.h"
#include "platform/sound_player.h"
#include "protocol/game_events_listener.h"
#include "protocol/log_on_listener.h"
#include "protocol/screen_state.h"
#include "session/chat_log.h"
#include "session/event_list.h"
#include "session/game_state.h"
#include "session/game_state_listener.h"
#include "session/open_games_listener.h"
#include "session/open_games_registry.h"
#include "session/tournament_list.h"
#include "settings/shared_settings.h"

#include <vector>

namespace corvane::board::ui {
class ServerBoardView;
}
namespace corvane::openings::ui {
class AnalysisPanel;
}

namespace corvane::shell::ui {

class MainWindow;

class Presenter : public protocol::GameEventsListener,
                  public protocol::LogOnListener,
                  public protocol::ScreenState,
                  public session::ChatLogListener,
                  public session::GameStateListener,
                  public session::OpenGamesListener,
                  public session::EventListListener,
                  public session::TournamentListListener,
                  public connection::ConnectionListener {
public:
    Presenter(settings::SharedSettings& settings, const session::ChatLog& chatLog,
        const session::ChatLog& gameChatLog, platform::SoundPlayer* sounds,
        platform::Dispatcher& mainQueue);

    // The window whose tabs it redraws; until then (and after null) reports change nothing.
    void attach(MainWindow* window) { window_ = window; }
    // The open games, which tell the small boards which game to show; not owned.
    void setOpenGames(const session::OpenGamesRegistry* games) { openGames_ = games; }

    // Chat logs.
    void chatAdded(const session::ChatLog& log, std::string_view type) override;

    // The screen as the parser asks about it.
    bool gameListOverlayOpen() const override;
    bool smallBoardShown() const override;
    bool boardTabHasBoard() const override;

    // Games.
    void showGame(const std::shared_ptr<session::GameState>& game) override;
    void gameStarted(const std::shared_ptr<session::GameState>& current) override;
    void ownGameStarting() override;
    void ownGameStarted() override;
    void boardsChanged(const std::shared_ptr<session::GameState>& game) override;
    void gameEnded(bool current) override;
    void examiningChanged() override;
    void clockChanged(std::string_view running) override;
    void userToMove(const std::shared_ptr<session::GameState>& game) override;
    void positionChanged(bool current, bool analysable) override;
    void holdingsChanged(bool current) override;
    void moveRefused() override;
    // The registry's shown game, handed on to the small boards; the game buttons follow the
    // number of open games.
    void shownGameChanged(const std::shared_ptr<session::GameState>& game) override;
    void setNextPrevGameButtonsVisibleEnabled(bool visible) override;
    // A move of the game on the Board tab's board, spoken to a screen reader.
    void lastMoveAnnounced(const session::GameState& game, const std::string& moveText) override;
    // The settings may have changed: every board takes its background again.
    void boardSettingsChanged();

    // The stores behind the Board tab's lists.
    void eventListChanged() override;
    void tournamentListChanged() override;

    // Log-on and connection.
    void loggedOn() override;
    void logOnRefused() override;
    void networkUnavailable() override;
    void loggedOff() override;

private:
    bool shown(int tab) const;
    board::ui::ServerBoardView* tabBoard() const;
    // The Board tab's engine analysis panel, while it has one.
    openings::ui::AnalysisPanel* analysisPanel() const;
    std::vector<board::ui::ServerBoardView*> smallBoards() const;
    void refreshSmallBoards(const std::shared_ptr<session::GameState>& game);
    // The Board tab's board and the small boards take the server's news of the current game.
    void currentGameUpdated(bool current, bool transition);
    void playMoveSound();

    std::shared_ptr<session::GameState> smallBoardGame(
        const std::shared_ptr<session::GameState>& current) const;

    MainWindow* window_ = nullptr;
    const session::OpenGamesRegistry* openGames_ = nullptr;
    settings::SharedSettings& settings_;
    const session::ChatLog& chatLog_;
    const session::ChatLog& gameChatLog_;
    platform::SoundPlayer* sounds_;
    platform::Dispatcher& mainQueue_;
};

} // namespace corvane::shell::ui
