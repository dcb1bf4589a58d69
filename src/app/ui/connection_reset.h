// What a new connection starts from: the log-on flags of the settings, the current game record
// (no clock, nothing observed or examined, no relation), the seek store, the last teller, the
// event list and the tournament list. Each object that does not exist is skipped.
#pragma once

#include "protocol/game_state.h"
#include "seeks/list_class.h"
#include "seeks/seek_graph_data.h"
#include "seeks/tournament_data_class.h"
#include "settings/shared_settings.h"

namespace corvane::app::ui {

struct ConnectionState {
    settings::SharedSettings* settings = nullptr;
    protocol::GameState* game = nullptr;
    seeks::SeekGraphData* seeks = nullptr;
    seeks::ListClass* events = nullptr;
    seeks::TournamentDataClass* tournaments = nullptr;
};

void resetForConnect(const ConnectionState& state);

} // namespace corvane::app::ui
