// What the datagram and line handlers share: the settings, the session's state, the open games, the
// output sinks, the sender, the stores they fill, the listeners they tell, and the little state
// that lives across datagrams. Handlers reach the server only through `sender` and never see the
// byte buffer. Every store, listener and screen pointer may be null.
#pragma once

#include "platform/folders.h"
#include "protocol/command_sender.h"
#include "protocol/dispatcher.h"
#include "protocol/game_events_listener.h"
#include "protocol/log_on_listener.h"
#include "protocol/output_sinks.h"
#include "protocol/popup_sink.h"
#include "protocol/screen_state.h"
#include "protocol/server_commands.h"
#include "session/event_list.h"
#include "session/game_list.h"
#include "session/open_games_registry.h"
#include "session/seek_graph_data.h"
#include "session/session_state.h"
#include "session/tournament_bot_info.h"
#include "session/tournament_list.h"
#include "settings/shared_settings.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace corvane::protocol {

struct ParserStores {
    session::SeekGraphData* seeks = nullptr;
    session::EventList* events = nullptr;
    session::TournamentList* tournaments = nullptr;
    session::TournamentBotInfo* tournInfo = nullptr;
    // The rows behind the Board tab's game-list overlay.
    session::GameList* boardGameList = nullptr;
};

// Whom the parser tells what happened, and the one question it asks about the screen.
struct ParserListeners {
    GameEventsListener* games = nullptr;
    LogOnListener* logOn = nullptr;
    PopupSink* popups = nullptr;
    const ScreenState* screen = nullptr;
};

// State carried from one datagram or line to the next.
struct ParserState {
    // Channel of the user's own last channel tell, "" when the last channel tell was another's.
    std::string lastChannelIToldTo;
    bool fingerStarted = false;
    std::string fingerName;
    // The game list being received; none before the first one.
    std::optional<session::GameListKey> gameList;
};

struct ParserContext {
    settings::SharedSettings& settings;
    session::SessionState& session;
    session::OpenGamesRegistry& games;
    OutputSinks& out;
    CommandSender& sender;
    ParserListeners listeners;
    ParserStores stores;
    ParserState state;
    platform::Folders folders;
    InterfaceInfo interfaceInfo;
    // The server's registration web page, named in the guests' welcome text.
    std::string registrationPage;
    std::function<std::tm()> clock;

    std::string stamp() const;
};

// A handler of the shared context as a dispatcher table entry.
using ContextHandler = void (*)(ParserContext&, const Datagram&);
inline DatagramDispatcher::Handler bound(ParserContext& context, ContextHandler handler)
{
    return [&context, handler](const Datagram& d) { handler(context, d); };
}

} // namespace corvane::protocol
