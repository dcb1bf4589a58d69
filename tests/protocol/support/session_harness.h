// A whole parser with recording stand-ins for every screen, for the session tests: a script is
// played through FakeDazServer over a real socket (any chunk size) or fed straight to the parser
// one byte at a time, and what came out is collected for comparison: the lines the server
// received, both chat logs, the screen calls, the stores and the PGN files written.
#pragma once

#include "platform/dispatch.h"
#include "platform/sound_player.h"
#include "protocol/server_parser.h"
#include "protocol/support/fake_daz_server.h"
#include "session/chat_log.h"
#include "session/event_list.h"
#include "session/game_list.h"
#include "session/open_games_listener.h"
#include "session/seek_graph_data.h"
#include "session/tournament_bot_info.h"
#include "session/tournament_list.h"
#include "settings/shared_settings.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace corvane::testing {

struct LogEntry {
    std::string text;
    std::string type;
    friend bool operator==(const LogEntry&, const LogEntry&) = default;
    friend void PrintTo(const LogEntry& e, std::ostream* os) { *os << e.type << ": " << e.text; }
};

class RecordingScreens : public protocol::TabBarView,
                         public protocol::ConsoleViews,
                         public protocol::BoardViews,
                         public protocol::PopupQueue,
                         public protocol::LogOnView,
                         public session::OpenGamesListener,
                         public platform::SoundPlayer,
                         public platform::Dispatcher {
public:
    protocol::Tab tab = protocol::Tab::MainView;
    bool gameListOverlay = false;
    bool seekPanel = false;
    std::shared_ptr<session::GameState> boardGame = std::make_shared<session::GameState>();
    std::vector<protocol::PopupRequest> popups;
    std::vector<std::string> events;
    std::vector<std::string> sounds;
    std::vector<std::function<void()>> posted;

    protocol::Tab selectedTab() const override { return tab; }
    void bringBoardTabForward() override;
    void redrawMainConsole() override { }
    void redrawSplitConsoles() override { }
    void redrawBoardConsole() override { }
    void showGame(const std::shared_ptr<session::GameState>& game) override { boardGame = game; }
    bool hasBoardTabBoard() const override { return true; }
    void setConsoleBounds() override { }
    void redrawBoardTabBoard(bool) override { }
    void startStopClock(std::string_view running) override;
    void setCraftyButtonState() override { }
    void updateCraftyWithMove() override { }
    bool seekPanelShown() const override { return seekPanel; }
    void removeSeekView() override;
    bool gameListOverlayOpen() const override { return gameListOverlay; }
    bool mainSmallBoardShown() const override { return false; }
    bool splitSmallBoardShown() const override { return false; }
    void refreshSmallBoards(const std::shared_ptr<session::GameState>&) override { }
    void addPopup(const protocol::PopupRequest& popup) override { popups.push_back(popup); }
    void removeChallengeByName(std::string_view challenger) override;
    void removeQsuggest(std::string_view index) override;
    void removeAllPopups() override { popups.clear(); }
    void badNamePass() override { events.push_back("badNamePass"); }
    void updateEulaViewHidden() override { events.push_back("updateEulaViewHidden"); }
    void clearWarningLabel() override { events.push_back("clearWarningLabel"); }
    std::shared_ptr<session::GameState> boardTabGame() override { return boardGame; }
    void mygameHandedOn(const std::shared_ptr<session::GameState>&) override { }
    void setNextPrevGameButtonsVisibleEnabled(bool) override { }
    void play(std::string_view soundName) override { sounds.emplace_back(soundName); }
    void postToMain(std::function<void()> work) override { posted.push_back(std::move(work)); }
    void postToBackground(std::function<void()> work) override { work(); }
};

// Collects written bytes as lines, for parsers fed without a server.
class RecordingSocket : public platform::ServerSocket {
public:
    std::vector<std::string> lines;
    bool isValid() const override { return true; }
    bool write(std::string_view bytes) override;
};

struct LogOn {
    std::string name;
    std::string password;
    bool guest = false;
};

class Session {
public:
    explicit Session(std::filesystem::path documents);

    // Sends the log-on lines, then plays the script through the fake server in chunks.
    void runThroughServer(const std::string& scriptPath, std::size_t chunkSize, const LogOn& logOn);
    // Feeds the script's server bytes to the parser one byte at a time, without a socket.
    void feedBytewise(const std::string& scriptPath);

    std::vector<LogEntry> mainLog() const;
    std::vector<LogEntry> gameLog() const;

    settings::SharedSettings settings;
    session::ChatLog chatLog;
    session::ChatLog gameChatLog;
    protocol::SocketSender sender;
    RecordingScreens screens;
    session::SeekGraphData seekStore;
    session::EventList events;
    session::TournamentList tournaments;
    session::TournamentBotInfo tournInfo;
    session::GameList boardGameList;
    protocol::ServerParser parser;
    // Lines that reached the server (or the recording socket), log-on lines included.
    std::vector<std::string> sent;

private:
    void runPosted();
};

} // namespace corvane::testing
