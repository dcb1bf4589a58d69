// A whole parser with recording stand-ins for every screen, for the session tests: a script is
// played through FakeDazServer over a real socket (any chunk size) or fed straight to the parser
// one byte at a time, and what came out is collected for comparison: the lines the server
// received, both chat logs, the screen calls, the stores and the PGN files written.
#pragma once

#include "platform/server_socket.h"
#include "platform/sound_player.h"
#include "protocol/command_sender.h"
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

// Hears what the parser reports and answers its questions about the screen.
class RecordingScreens : public protocol::GameEventsListener,
                         public protocol::LogOnListener,
                         public protocol::ScreenState,
                         public protocol::PopupSink,
                         public session::OpenGamesListener,
                         public platform::SoundPlayer {
public:
    bool gameListOverlay = false;
    std::shared_ptr<session::GameState> boardGame = std::make_shared<session::GameState>();
    std::vector<protocol::PopupRequest> popups;
    std::vector<std::string> events;
    std::vector<std::string> sounds;
    // One entry per holdings line: whether it named the shown game.
    std::vector<bool> holdingsLines;

    bool gameListOverlayOpen() const override { return gameListOverlay; }
    bool smallBoardShown() const override { return false; }
    void showGame(const std::shared_ptr<session::GameState>& game) override { boardGame = game; }
    void gameStarted(const std::shared_ptr<session::GameState>&) override { }
    void ownGameStarting() override { events.push_back("ownGameStarting"); }
    void ownGameStarted() override { events.push_back("ownGameStarted"); }
    void boardsChanged(const std::shared_ptr<session::GameState>&) override { }
    void gameEnded(bool current) override;
    void examiningChanged() override { }
    void clockChanged(std::string_view running) override;
    void userToMove(const std::shared_ptr<session::GameState>& game) override
    {
        events.push_back("userToMove " + game->gameNumber());
    }
    void positionChanged(bool, bool) override { }
    void holdingsChanged(bool current) override { holdingsLines.push_back(current); }
    void moveRefused() override { events.push_back("moveRefused"); }
    void loggedOn() override { events.push_back("loggedOn"); }
    void logOnRefused() override { events.push_back("logOnRefused"); }
    void addPopup(const protocol::PopupRequest& popup) override { popups.push_back(popup); }
    void removeChallengeByName(std::string_view challenger) override;
    void removeQsuggest(std::string_view index) override;
    void removeAllPopups() override { popups.clear(); }
    void shownGameChanged(const std::shared_ptr<session::GameState>&) override { }
    void setNextPrevGameButtonsVisibleEnabled(bool) override { }
    void play(std::string_view soundName) override { sounds.emplace_back(soundName); }
};

// Sends into a recording socket (or the scripted server's client socket), as the connection
// would; none means nothing goes out.
class SocketSender : public protocol::CommandSender {
public:
    platform::ServerSocket* socket = nullptr;
    bool send(std::string_view command) override;
    bool sendSecret(std::string_view command);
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
    session::SessionState sessionState;
    session::ChatLog chatLog;
    session::ChatLog gameChatLog;
    SocketSender sender;
    RecordingScreens screens;
    session::SeekGraphData seekStore;
    session::EventList events;
    session::TournamentList tournaments;
    session::TournamentBotInfo tournInfo;
    session::GameList boardGameList;
    protocol::ServerParser parser;
    // Lines that reached the server (or the recording socket), log-on lines included.
    std::vector<std::string> sent;
};

} // namespace corvane::testing
