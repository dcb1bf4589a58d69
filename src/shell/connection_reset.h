// What a new connection starts from: the log-on flags of the session's state, the current game
// record (no clock, nothing observed or examined, no relation), the seek store, the last teller,
// the send prefixes the user chose ("Command" again; in channel-list mode the Channels tab's prefix
// follows its channel and stays), the event list, the tournament list and what was learnt of the
// tournament bot. Each object that does
// not exist is skipped.
#pragma once

#include "console/chat_screens_memory.h"
#include "session/event_list.h"
#include "session/game_state.h"
#include "session/seek_graph_data.h"
#include "session/session_state.h"
#include "session/tournament_bot_info.h"
#include "session/tournament_list.h"
#include "settings/shared_settings.h"

namespace corvane::shell {

struct ConnectionState {
    settings::SharedSettings* settings = nullptr;
    session::SessionState* session = nullptr;
    session::GameState* game = nullptr;
    session::SeekGraphData* seeks = nullptr;
    session::EventList* events = nullptr;
    session::TournamentList* tournaments = nullptr;
    session::TournamentBotInfo* tournamentBot = nullptr;
    // The send prefixes to start afresh (the settings tell whether in channel-list mode).
    console::ChatScreensMemory* chatScreens = nullptr;
};

void resetForConnect(const ConnectionState& state);

} // namespace corvane::shell
