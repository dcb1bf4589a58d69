/*
 * Checks what resetForConnect clears for a new session by filling the state objects, resetting
 * once and reading them back. Both tests leave some of its pointers null, so it has to work with
 * the parts it is given. The first test covers session, game and tournament bot state; the second
 * covers the chat screens' prefixes, which depend on a setting.
 */
#include "shell/connection_reset.h"

#include <gtest/gtest.h>

namespace corvane::shell {
namespace {

    TEST(ConnectionReset, ANewConnectionForgetsTheLastSessionsState)
    {
        settings::SharedSettings settings;
        session::SessionState sessionState;
        // Each field set here gets a value other than the one expected below, so a field the reset
        // skips fails its check.
        sessionState.setLoggedOn(true);
        sessionState.setFullyLoggedOn(true);
        sessionState.setLastTeller("bob");
        session::GameState game;
        game.setClockRunning(true);
        game.setRelation(session::Relation::PlayingUserToMove);
        session::TournamentBotInfo bot;
        bot.tomatoBot = "Tomato";
        bot.tomatoChannel = "46";

        // The members are filled by position, so this call depends on their order in the struct.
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
        // Fresh objects for each row keep the first reset from hiding what the second one misses.
        for (const auto& row : rows) {
            settings::SharedSettings settings;
            session::SessionState sessionState;
            console::ChatScreensMemory chatScreens;
            settings.setUseChannelsList(row.channelList);
            sessionState.setLastTeller("bob");
            chatScreens.mainPrefix = { "tell bob", "bob" };
            // With the channel list on, "tell 250" must survive in both fields; with it off, both
            // become "Command". The main prefix is reset either way.
            chatScreens.splitPrefix = { "tell 250", "tell 250" };
            sessionState.setLoggedOn(true);
            sessionState.setFullyLoggedOn(true);

            resetForConnect(
                { .settings = &settings, .session = &sessionState, .chatScreens = &chatScreens });

            EXPECT_EQ(sessionState.lastTeller(), "") << row.name;
            EXPECT_EQ(chatScreens.mainPrefix.inForce, "Command") << row.name;
            EXPECT_EQ(chatScreens.mainPrefix.shown, "Command") << row.name;
            EXPECT_EQ(chatScreens.splitPrefix.inForce, row.splitPrefix) << row.name;
            EXPECT_EQ(chatScreens.splitPrefix.shown, row.splitPrefix) << row.name;
            EXPECT_FALSE(sessionState.loggedOn()) << row.name;
            EXPECT_FALSE(sessionState.fullyLoggedOn()) << row.name;
        }
    }

} // namespace
} // namespace corvane::shell
