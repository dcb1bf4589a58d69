#include "board/board_clock.h"

namespace corvane::board {

int32_t shownClockSeconds(float runningClockMs, double startedSeconds, double nowSeconds)
{
    // The stored milliseconds are single precision; they are divided as such, then widened.
    const double left
        = static_cast<double>(runningClockMs / 1000.0f) - (nowSeconds - startedSeconds);
    return static_cast<int32_t>(left);
}

std::optional<TickedClock> tickClock(const session::GameState& game, double nowSeconds)
{
    if (game.userExamines())
        return std::nullopt;
    if (!game.whiteClockRunning() && !game.blackClockRunning())
        return std::nullopt;
    return TickedClock { game.whiteClockRunning(),
        session::clockText(
            shownClockSeconds(game.runningClockMs(), game.clockStartSeconds(), nowSeconds)) };
}

} // namespace corvane::board
