#include "offline/game_clocks.h"

#include "offline/offline_game.h"

#include "offline/support/game_setup.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    // A timed game whose plies are appended without looking at the board: knights out and back.
    void playPly(OfflineGame& game)
    {
        static const char* const plies[] = { "g1f3", "g8f6", "f3g1", "f6g8" };
        ASSERT_TRUE(testing::appendText(game, plies[game.moveTop() % 4]));
    }

    // The White human and the engine alternate, each taking one second; returns the time.
    double playOneSecondPlies(OfflineGame& game, int plies)
    {
        double now = 0;
        for (int ply = 1; ply <= plies; ++ply) {
            now += 1;
            if (ply % 2 == 1) {
                stopPlayerClock(game, now);
                playPly(game);
                startComputerClock(game, now);
            } else {
                playPly(game);
                stopComputerClock(game, now);
                startPlayerClock(game, now);
            }
        }
        return now;
    }

    OfflineGame timedGame(int seconds, int movesPerBlock)
    {
        OfflineGame game;
        game.timedGame = true;
        game.timeControl = seconds;
        game.timeControlMoves = movesPerBlock;
        game.runningClockUpdate(true, seconds * 1000.0, 0);
        return game;
    }

    TEST(GameClocks, FirstMoveOfAWhiteHumanIsFree)
    {
        OfflineGame game = timedGame(180, 40);
        double now = 0;
        now += 30; // the human thinks 30 seconds about the first move
        stopPlayerClock(game, now);
        playPly(game);
        startComputerClock(game, now);
        EXPECT_TRUE(game.blackClockRunning);
        now += 5;
        playPly(game);
        stopComputerClock(game, now);
        EXPECT_DOUBLE_EQ(game.times[2], 175'000);
        startPlayerClock(game, now);
        EXPECT_TRUE(game.whiteClockRunning);
        EXPECT_DOUBLE_EQ(remainingMs(game, now), 180'000);
        tickClock(game, now + 61.5);
        EXPECT_EQ(game.whiteClock, "1:58");
    }

    TEST(GameClocks, BlockAllowanceForBothSides)
    {
        OfflineGame game = timedGame(60, 2);
        const double now = playOneSecondPlies(game, 4);
        // Black completed the block at ply 4 and was credited at once; White starts ply 5 with
        // its time after ply 3 plus the allowance.
        EXPECT_DOUBLE_EQ(game.times[4], 58'000 + 60'000);
        EXPECT_EQ(game.blackClock, "1:58");
        EXPECT_DOUBLE_EQ(remainingMs(game, now), game.times[3] + 60'000);
    }

    TEST(GameClocks, NoMovesPerBlockMeansNoAllowance)
    {
        OfflineGame game = timedGame(60, 0);
        const double now = playOneSecondPlies(game, 6);
        EXPECT_LE(game.times[6], 60'000);
        EXPECT_LE(remainingMs(game, now), 60'000);
    }

    TEST(GameClocks, BelowZeroShowsAMinusAndRunsOn)
    {
        OfflineGame game = timedGame(10, 40);
        tickClock(game, 12);
        EXPECT_EQ(game.whiteClock, "-0:02");
    }

    TEST(GameClocks, ClockStartedBeforeAnyPlyStartsFull)
    {
        OfflineGame game = timedGame(90, 40);
        startComputerClock(game, 0);
        EXPECT_DOUBLE_EQ(remainingMs(game, 0), 90'000);
        startPlayerClock(game, 0);
        EXPECT_DOUBLE_EQ(remainingMs(game, 0), 90'000);
    }

} // namespace
} // namespace corvane::offline
