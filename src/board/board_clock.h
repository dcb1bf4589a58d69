// The shown clock of a server game between the server's reports: the running side's time is
// worked out afresh at every tick from the time it had when it last started and the monotonic
// time since, so a late or skipped tick never makes it drift. Nothing is counted while the user
// examines the game or when no clock runs.
#pragma once

#include "session/game_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corvane::board {

// Whole seconds left, cut toward zero: 65,400 ms started 5.3 s ago leave 60.
int32_t shownClockSeconds(float runningClockMs, double startedSeconds, double nowSeconds);

struct TickedClock {
    bool white = true;
    // "1:00", "-0:03".
    std::string text;
};

// The running side's clock text now; none while the user examines the game or no clock runs.
std::optional<TickedClock> tickClock(const session::GameState& game, double nowSeconds);

} // namespace corvane::board
