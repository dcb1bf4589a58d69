/*
 * Checks tickClock, which takes a game record and the present time in seconds and gives the
 * running side with its clock text, or nothing when no clock should move. Each test first stores
 * the milliseconds left and the second the clock started, so time is fixed by the arguments and
 * nothing has to wait.
 */
#include "board/board_clock.h"

#include <gtest/gtest.h>

namespace corvane::board {
namespace {

    TEST(BoardClock, ShownTimeIsWorkedOutFromTheStart)
    {
        const struct {
            const char* name;
            float ms;
            double elapsed;
            const char* shown;
        } cases[] = {
            { "65.4 s less 5.3 s is one minute", 65400, 5.3, "1:00" },
            { "0.7 s left shows nothing left", 700, 0, "0:00" },
            { "time used up shows a negative clock", 1000, 4.2, "-0:03" },
            { "long games show minutes only", 3600000, 0.5, "59:59" },
        };
        for (const auto& c : cases) {
            session::GameState game;
            game.setWhiteClockRunning(true);
            game.setRunningClockMs(c.ms);
            game.setClockStartSeconds(1000.0);
            // The fraction of a second is dropped towards zero: 1 - 4.2 = -3.2 shows as "-0:03",
            // and 3600 - 0.5 = 3599.5 as "59:59".
            const auto ticked = tickClock(game, 1000.0 + c.elapsed);
            ASSERT_TRUE(ticked) << c.name;
            EXPECT_TRUE(ticked->white) << c.name;
            EXPECT_EQ(ticked->text, c.shown) << c.name;
        }
    }

    TEST(BoardClock, OnlyTheRunningSideChanges)
    {
        session::GameState game;
        game.setClockSeconds(300, 0);
        game.setBlackClockRunning(true);
        game.setRunningClockMs(30000);
        game.setClockStartSeconds(10);
        const auto ticked = tickClock(game, 20);
        ASSERT_TRUE(ticked);
        EXPECT_FALSE(ticked->white);
        EXPECT_EQ(ticked->text, "0:20");
        EXPECT_EQ(game.whiteClock(), "5:00") << "the record keeps what the server said";
    }

    TEST(BoardClock, NothingChangesWhileExaminingOrStopped)
    {
        session::GameState game;
        game.setClockSeconds(0, 180);
        EXPECT_FALSE(tickClock(game, 100));
        game.setBlackClockRunning(true);
        // Black's clock is running by now, so the examining flag alone must hold the tick back.
        game.setUserExamines(true);
        EXPECT_FALSE(tickClock(game, 100));
        EXPECT_EQ(game.blackClock(), "3:00");
    }

} // namespace
} // namespace corvane::board
