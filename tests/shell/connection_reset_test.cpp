#include "shell/connection_reset.h"

#include <gtest/gtest.h>

namespace corvane::shell {
namespace {

    TEST(ConnectionReset, ANewConnectionForgetsTheLastSessionsState)
    {
        settings::SharedSettings settings;
        settings.setLoggedOn(true);
        settings.setFullyLoggedOn(true);
        settings.setLastTeller("bob");
        session::GameState game;
        game.setClockRunning("1");
        game.setRelationToGame("1");
        session::TournamentBotInfo bot;
        bot.tomatoBot = "Tomato";
        bot.tomatoChannel = "46";

        resetForConnect({ &settings, &game, nullptr, nullptr, nullptr, &bot });

        EXPECT_FALSE(settings.loggedOn());
        EXPECT_FALSE(settings.fullyLoggedOn());
        EXPECT_EQ(settings.lastTeller(), "");
        EXPECT_EQ(game.clockRunning(), "0");
        EXPECT_EQ(game.relationToGame(), "-3");
        EXPECT_EQ(bot.tomatoBot, "");
        EXPECT_EQ(bot.tomatoChannel, "");
    }

} // namespace
} // namespace corvane::shell
