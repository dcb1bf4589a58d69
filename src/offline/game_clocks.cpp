#include "offline/game_clocks.h"

#include "offline/game_text.h"
#include "offline/offline_game.h"

#include <cmath>
#include <string>

namespace corvane::offline {

namespace {

    double allowanceMs(const OfflineGame& game)
    {
        return game.timeControl * 1000.0;
    }

    // Ply p ends a block of timeControlMoves moves per side.
    bool endsBlock(const OfflineGame& game, int ply)
    {
        const int block = 2 * game.timeControlMoves;
        return block > 0 && ply > 0 && ply % block == 0;
    }

    void storeTime(OfflineGame& game, int ply, double ms)
    {
        const auto index = static_cast<std::size_t>(ply < 0 ? 0 : ply);
        if (game.times.size() <= index)
            game.times.resize(index + 1);
        game.times[index] = ms;
    }

    double storedTime(const OfflineGame& game, int ply)
    {
        const auto index = static_cast<std::size_t>(ply);
        if (ply < 0 || index >= game.times.size())
            return allowanceMs(game);
        return std::trunc(game.times[index]);
    }

    std::string clockOf(double ms)
    {
        return clockText(std::to_string(static_cast<long long>(ms / 1000)));
    }

    void stopClock(OfflineGame& game, int ply, bool moverWhite, double now)
    {
        double left = remainingMs(game, now);
        // Black earns the next block's time when it completes this one.
        if (!moverWhite && endsBlock(game, ply)) {
            left += allowanceMs(game);
            game.blackClock = clockOf(left);
        }
        storeTime(game, ply, left);
    }

    // White earns the next block's time when its clock starts on the block's first ply; a
    // clock that starts full gets no more.
    void startClock(OfflineGame& game, double ms, bool white, bool full, double now)
    {
        if (full)
            ms = allowanceMs(game);
        else if (white && endsBlock(game, game.moveTop()))
            ms += allowanceMs(game);
        game.runningClockUpdate(white, ms, now);
    }

} // namespace

double remainingMs(const OfflineGame& game, double now)
{
    return (game.runningClockMs / 1000.0f - (now - game.clockStartSeconds)) * 1000.0;
}

void stopPlayerClock(OfflineGame& game, double now)
{
    stopClock(game, game.moveTop() + 1, game.playerWhite, now);
}

void stopComputerClock(OfflineGame& game, double now)
{
    // Player2's clock stops before its ply is recorded, the engine's after.
    const int ply = game.enginePlay ? game.moveTop() : game.moveTop() + 1;
    stopClock(game, ply, !game.playerWhite, now);
}

void startPlayerClock(OfflineGame& game, double now)
{
    const int m = game.moveTop();
    // The human's first move is not charged: its clock starts full after the first reply.
    const bool full = (!game.playerWhite && m == 1) || (game.playerWhite && m == 2) || m == 0;
    startClock(game, storedTime(game, m - 1), game.playerWhite, full, now);
}

void startComputerClock(OfflineGame& game, double now)
{
    const int m = game.moveTop();
    startClock(game, storedTime(game, m - 1), !game.playerWhite, m <= 1, now);
}

void tickClock(OfflineGame& game, double now)
{
    const std::string text = clockText(std::to_string(static_cast<long long>(
        std::trunc(game.runningClockMs / 1000.0f - (now - game.clockStartSeconds)))));
    if (game.whiteClockRunning)
        game.whiteClock = text;
    else if (game.blackClockRunning)
        game.blackClock = text;
}

} // namespace corvane::offline
