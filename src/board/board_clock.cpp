#include "board/board_clock.h"

#include <string>

namespace corvane::board {

int32_t shownClockSeconds(float runningClockMs, double startedSeconds, double nowSeconds)
{
    // The stored milliseconds are single precision; they are divided as such, then widened.
    const double left
        = static_cast<double>(runningClockMs / 1000.0f) - (nowSeconds - startedSeconds);
    return static_cast<int32_t>(left);
}

bool tickClock(session::GameState& game, double nowSeconds)
{
    if (game.iamexamining())
        return false;
    if (!game.whiteClockRunning() && !game.blackClockRunning())
        return false;
    const std::string shown = session::GameState::getClockFromSeconds(std::to_string(
        shownClockSeconds(game.runningClockMs(), game.clockStartSeconds(), nowSeconds)));
    if (game.whiteClockRunning())
        game.setWhiteClock(shown);
    else
        game.setBlackClock(shown);
    return true;
}

} // namespace corvane::board
