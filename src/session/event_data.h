// One event the server announces beside tournaments: a top game, a broadcast, a game to examine,
// a library or a video. The number "-" in every field marks a freed slot of the event list.
#pragma once

#include <string>

namespace corvane::session {

struct EventData {
    std::string number;
    std::string join;
    std::string info;
    std::string watch;
    std::string entry; // the text shown for the event

    friend bool operator==(const EventData&, const EventData&) = default;
};

} // namespace corvane::session
