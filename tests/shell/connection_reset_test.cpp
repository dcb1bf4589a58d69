#include "shell/connection_reset.h"

#include <gtest/gtest.h>

namespace corvane::shell {
namespace {

    TEST(ConnectionReset, ANewConnectionForgetsTheLastSessionsState)
    {
        settings::SharedSettings settings;
        session::SessionState sessionState;
        sessionState.setLoggedOn(true);
        sessionState.setFullyLoggedOn(true);
        sessionState.setLastTeller("bob");
        session::GameState game;
        game.setClockRunning(true);
        game.setRelation(session::Relation::PlayingUserToMove);
        session::TournamentBotInfo bot;
        bot.tomatoBot = "Tomato";
        bot.tomatoChannel = "46";

        resetForConnect({ &settings, &sessionState, &game, nullptr, nullptr, nullptr, &bot });

        EXPECT_FALSE(sessionState.loggedOn());
        EXPECT_FALSE(sessionState.fullyLoggedOn());
        EXPECT_EQ(sessionState.lastTeller(), "");
        EXPECT_FALSE(game.clockRunning());
        EXPECT_EQ(game.relation(), session::Relation::IsolatedPosition);
        EXPECT_EQ(bot.tomatoBot, "");
        EXPECT_EQ(bot.tomatoChannel, "");
    }

    TEST(ConnectionReset, ANewLogOnStartsFromCommandAndNoTeller)
    {
        struct Row {
            const char* name;
            bool channelList;
            std::string splitPrefix; // what the Channels tab keeps after the reset
        };
        const Row rows[] = {
            { "split chat: every prefix is reset", false, "Command" },
            { "channel list: the channel's prefix stays", true, "tell 250" },
        };
        for (const auto& row : rows) {
            settings::SharedSettings settings;
            session::SessionState sessionState;
            settings.setUseChannelsList(row.channelList);
            sessionState.setLastTeller("bob");
            settings.setMainSelectedPrefix("tell bob");
            settings.setMainVisibleSelectedPrefix("bob");
            settings.setSplitSelectedPrefix("tell 250");
            settings.setSplitVisibleSelectedPrefix("tell 250");
            sessionState.setLoggedOn(true);
            sessionState.setFullyLoggedOn(true);

            resetForConnect({ &settings, &sessionState });

            EXPECT_EQ(sessionState.lastTeller(), "") << row.name;
            EXPECT_EQ(settings.mainSelectedPrefix(), "Command") << row.name;
            EXPECT_EQ(settings.mainVisibleSelectedPrefix(), "Command") << row.name;
            EXPECT_EQ(settings.splitSelectedPrefix(), row.splitPrefix) << row.name;
            EXPECT_EQ(settings.splitVisibleSelectedPrefix(), row.splitPrefix) << row.name;
            EXPECT_FALSE(sessionState.loggedOn()) << row.name;
            EXPECT_FALSE(sessionState.fullyLoggedOn()) << row.name;
        }
    }

} // namespace
} // namespace corvane::shell
