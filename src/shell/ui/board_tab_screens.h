// The server-content screens of the Board tab, made from the seeks subsystem's panels with the
// stores, the sender and the services each needs: the find-a-game panel, the tournaments, the top
// games and broadcasts, Play Bots, the board help page and the video list. The Board tab places
// and closes them; what changes in their stores reaches them through the presenter.
#pragma once

#include "board/ui/lobby_screens.h"
#include "platform/dispatch.h"
#include "protocol/command_sender.h"
#include "seeks/feed_fetcher.h"
#include "seeks/seek_screens_memory.h"
#include "seeks/ui/video_thumbnail_cache.h"
#include "session/event_list.h"
#include "session/seek_graph_data.h"
#include "session/session_state.h"
#include "session/tournament_bot_info.h"
#include "session/tournament_list.h"

#include <filesystem>
#include <functional>
#include <string>

namespace corvane::shell::ui {

// Everything here outlives the screens made from it.
struct BoardTabScreenServices {
    session::SeekGraphData& seeks;
    session::TournamentList& tournaments;
    session::TournamentBotInfo& tournamentBot;
    session::EventList& events;
    // What the seek and top-games panels remember between their openings.
    seeks::SeekScreensMemory& memory;
    const session::SessionState& session;
    protocol::CommandSender& sender;
    // The site's host as the settings name it when a screen opens.
    std::function<std::string()> siteHost;
    std::filesystem::path helpFolder;
    seeks::Fetcher& network;
    platform::Dispatcher& dispatcher;
    seeks::ui::VideoThumbnailCache& thumbnails;
    // The connection to the server stands.
    std::function<bool()> connected;
    // A popup panel is on screen: tournament rows do nothing.
    std::function<bool()> popupShowing;
    // A tournament's channel shown on the Channels tab.
    std::function<void(const std::string& channel)> showSplitChat;
    std::function<void(const std::string& url)> openLink;
};

board::ui::LobbyScreens makeBoardTabScreens(const BoardTabScreenServices& services);

} // namespace corvane::shell::ui
