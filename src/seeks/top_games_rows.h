// What the top-games panel lists and what a click on a row does. Online lists the event list's
// top games, freed slots included (they read "-" and do nothing); Broadcast lists its event games
// without freed slots. A click observes or examines with a command rebuilt from the server's
// watch or join text, or hands a library request to the Board tab; a text of the wrong shape is
// refused rather than sent.
#pragma once

#include "session/event_data.h"
#include "session/event_list.h"

#include <string>
#include <vector>

namespace corvane::seeks {

enum class TopGamesSegment { Online = 0, Broadcast = 1 };

// A guest always starts on Broadcast (and sees no segments); a member where they left off.
TopGamesSegment initialSegment(int rememberedSegment, bool guest);
std::string segmentTitle(TopGamesSegment segment);

std::vector<session::EventData> segmentRows(
    const session::EventList& events, TopGamesSegment segment);
// The sentence under the rows: why there are none, or empty when there are.
std::string segmentNote(const session::EventList& events, TopGamesSegment segment);

struct EventTap {
    enum class Kind { Nothing, Send, OpenGameList, Refused };
    Kind kind = Kind::Nothing;
    // The line to send, or the game-list request to open.
    std::string text;

    friend bool operator==(const EventTap&, const EventTap&) = default;
};

EventTap tapEvent(const session::EventData& event, TopGamesSegment segment);

} // namespace corvane::seeks
