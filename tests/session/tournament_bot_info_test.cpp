/*
 * Fills a TournamentBotInfo with seven non-empty texts, resets it and compares the result with a
 * newly built one.
 */
#include "session/tournament_bot_info.h"

#include <gtest/gtest.h>

namespace corvane::session {
namespace {

    TEST(TournamentBotInfo, ResetForgetsTheLastJoinedBotWholly)
    {
        TournamentBotInfo info { "Tomato", "Tomato", "46", "https://i", "https://s", "https://g",
            "https://m" };
        info.reset();
        EXPECT_EQ(info, TournamentBotInfo {});
    }

} // namespace
} // namespace corvane::session
