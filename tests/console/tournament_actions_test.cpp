/*
 * Checks which tournament actions are offered for what is known about the bot, which links count
 * as web pages, and when the button appears. An action either sends a command or opens a link, and
 * the tests check that the other field is empty.
 */
#include "console/tournament_actions.h"

#include "session/tournament_bot_info.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    std::vector<std::string> titles(const std::vector<TournamentAction>& actions)
    {
        std::vector<std::string> result;
        for (const auto& action : actions)
            result.push_back(action.title);
        return result;
    }

    // The pending bot's name is used until an answering bot is known; then that one wins, although
    // the pending name is still set.
    TEST(TournamentActions, LeaveNamesTheAnsweringBotElseThePendingOne)
    {
        session::TournamentBotInfo info;
        info.pendingTomatoBot = "Tomato";
        auto actions = tournamentActions(info);
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0].title, "tell Tomato leave");
        // The command is the title with "multi " in front, so the title shows what will be sent.
        EXPECT_EQ(actions[0].command, "multi tell Tomato leave");
        EXPECT_TRUE(actions[0].link.empty());

        info.tomatoBot = "Slomato";
        EXPECT_EQ(tournamentActions(info)[0].command, "multi tell Slomato leave");
    }

    TEST(TournamentActions, NoKnownBotHidesLeave)
    {
        session::TournamentBotInfo info;
        EXPECT_TRUE(tournamentActions(info).empty());
        // A name with a blank would not fit the line as one word, "tell two words leave", so it
        // counts as no known bot.
        info.pendingTomatoBot = "two words";
        EXPECT_TRUE(tournamentActions(info).empty());
    }

    // The standings link has a scheme other than http or https, so its entry is left out and Games
    // moves up to follow Grid.
    TEST(TournamentActions, PagesOnlyForWebLinks)
    {
        session::TournamentBotInfo info;
        info.tomatoBot = "Tomato";
        info.gridLink = "https://example.org/grid?t=1";
        info.standingsLink = "javascript:alert(1)";
        info.gamesLink = "http://example.org/games";
        const auto actions = tournamentActions(info);
        EXPECT_EQ(
            titles(actions), (std::vector<std::string> { "tell Tomato leave", "Grid", "Games" }));
        EXPECT_EQ(actions[1].link, info.gridLink);
        EXPECT_TRUE(actions[1].command.empty());
    }

    TEST(TournamentActions, WebLinkShapes)
    {
        struct Row {
            const char* name;
            const char* link;
            bool web;
        };
        const Row rows[] = {
            { "https", "https://example.org/x", true },
            { "http with port", "http://example.org:8080", true },
            { "upper-case scheme", "HTTPS://example.org/", true },
            { "user info", "http://u@example.org/", true },
            { "no host", "http:///path", false },
            { "empty host after user info", "http://u@/x", false },
            { "file", "file:///etc/passwd", false },
            { "no scheme", "example.org/grid", false },
            { "blank inside", "http://example.org/a b", false },
            { "control character", "http://example.org/\x01", false },
            { "empty", "", false },
        };
        for (const auto& row : rows)
            EXPECT_EQ(isWebLink(row.link), row.web) << row.name;
    }

    TEST(TournamentActions, ButtonShowsOnlyOnTheBotChannel)
    {
        session::TournamentBotInfo info;
        // The chosen channel and the bot's channel are both empty here. Comparing them alone would
        // match, so an empty channel has to be ruled out first.
        EXPECT_FALSE(showsTournamentActions("", &info));
        // A null info is accepted and means no button.
        EXPECT_FALSE(showsTournamentActions("46", nullptr));
        info.tomatoChannel = "46";
        EXPECT_TRUE(showsTournamentActions("46", &info));
        EXPECT_FALSE(showsTournamentActions("250", &info));
    }

} // namespace
} // namespace corvane::console
