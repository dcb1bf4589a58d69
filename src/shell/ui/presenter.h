// The presenter: it hears what the stores, the parser and the connection report and decides
// whom to tell according to what is on screen, through the small interface each tab offers. When
// the Main View is shown its console redraws after chat enters the main log; when the Channels tab
// is shown, its consoles do; the Board tab's console follows the game chat log. Every board
// follows the games: the Board tab's board shows the registry's shown game and the small boards
// of the Main View and the Channels tab show it too; the Board tab's open lists reload when their
// stores change. It plays the move sounds, and it answers the parser's one question about the
// screen. It is made with the window and its tabs and lives no longer than they do. Main thread
// only.
#pragma once

#include "board/ui/board_tab_news.h"
#include "connection/connection.h"
#include "connection/ui/log_on_tab_news.h"
#include "console/ui/chat_tab_news.h"
#include "console/ui/main_view_news.h"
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
#include "session/session_state.h"
#include "session/tournament_list.h"
#include "settings/shared_settings.h"
#include "shell/ui/shown_tab.h"

#include <memory>

namespace corvane::shell::ui {

class SmallBoards;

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
    // The window, which says which tab is shown, and what the presenter tells; all outlive it.
    struct Screens {
        ShownTab& window;
        connection::ui::LogOnTabNews& logOn;
        console::ui::MainViewNews& mainView;
        console::ui::ChatTabNews& channels;
        board::ui::BoardTabNews& board;
        SmallBoards& smallBoards;
    };

    Presenter(Screens screens, const settings::SharedSettings& settings,
        const session::SessionState& session, const session::ChatLog& chatLog,
        const session::ChatLog& gameChatLog, platform::SoundPlayer* sounds,
        platform::Dispatcher& mainQueue);

    // Chat logs.
    void chatAdded(const session::ChatLog& log, std::string_view type) override;

    // The screen as the parser asks about it.
    bool gameListOverlayOpen() const override;
    bool smallBoardShown() const override;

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
    void playMoveSound();

    Screens screens_;
    const settings::SharedSettings& settings_;
    const session::SessionState& session_;
    const session::ChatLog& chatLog_;
    const session::ChatLog& gameChatLog_;
    platform::SoundPlayer* sounds_;
    platform::Dispatcher& mainQueue_;
    // Work posted to the main queue runs only while the presenter, and so its tabs, are there.
    std::shared_ptr<Presenter*> self_;
};

} // namespace corvane::shell::ui
