#include "session/open_games_rules.h"

#include <gtest/gtest.h>

namespace corvane::session {
namespace {

    std::shared_ptr<GameState> game(
        const std::string& number, const std::string& relation, const std::string& clock = "0")
    {
        auto record = std::make_shared<GameState>();
        record->setGameNumber(number);
        record->setRelationToGame(relation);
        record->setClockRunning(clock);
        record->setWild(0);
        return record;
    }

    OpenGames openGames(std::initializer_list<std::shared_ptr<GameState>> games)
    {
        OpenGames list;
        for (const auto& g : games)
            list.push_back({ g->gameNumber(), g });
        return list;
    }

    TEST(OpenGamesRules, PlayingNeedsAPlayedGameWithItsClockRunning)
    {
        const auto played = game("1", "-1", "1");
        const auto stopped = game("2", "1", "0");
        const auto observed = game("3", "0", "1");
        const auto all = openGames({ played, stopped, observed });
        EXPECT_TRUE(playsWithClockRunning(played.get(), all, false));
        EXPECT_FALSE(playsWithClockRunning(stopped.get(), all, false));
        EXPECT_FALSE(playsWithClockRunning(observed.get(), all, false)) << "only the shown game";
        EXPECT_TRUE(playsWithClockRunning(observed.get(), all, true)) << "any game";
        EXPECT_FALSE(playsWithClockRunning(nullptr, all, true)) << "no board game";
    }

    TEST(OpenGamesRules, NextAndPreviousWrapThroughTheOpenGames)
    {
        const auto g1 = game("1", "0");
        const auto g2 = game("2", "0");
        const auto g3 = game("3", "0");
        const auto all = openGames({ g1, g2, g3 });
        EXPECT_EQ(cycledGame(all, *g2, true), g3);
        EXPECT_EQ(cycledGame(all, *g3, true), g1);
        EXPECT_EQ(cycledGame(all, *g1, false), g3);
        EXPECT_EQ(cycledGame(all, *g2, false), g1);
        const auto alone = openGames({ g1 });
        EXPECT_EQ(cycledGame(alone, *g1, true), g1);
        EXPECT_EQ(cycledGame(alone, *g1, false), g1);
        EXPECT_EQ(cycledGame(all, *game("9", "0"), true), nullptr) << "shown game not open";
        EXPECT_EQ(cycledGame({}, *g1, true), nullptr);
    }

    TEST(OpenGamesRules, SmallBoardsShowTheGameObservedDuringTheUsersOwn)
    {
        const auto played = game("7", "1", "1");
        const auto observed = game("12", "0");
        const auto all = openGames({ played, observed });
        EXPECT_EQ(smallBoardGame(played, all), played);
        played->setObservingGameNumber("12");
        EXPECT_EQ(smallBoardGame(played, all), observed);
        played->setObservingGameNumber("13");
        EXPECT_EQ(smallBoardGame(played, all), played) << "an observation not open";
        played->setObservingGameNumber("12");
        played->setRelationToGame("-3");
        EXPECT_EQ(smallBoardGame(played, all), played) << "the user's game is over";
        EXPECT_EQ(smallBoardGame(nullptr, all), nullptr);
    }

    TEST(OpenGamesRules, AnalysisIsOfferedForChessTheUserDoesNotPlay)
    {
        struct Case {
            const char* name;
            std::shared_ptr<GameState> shown;
            bool anotherPlayed;
            bool expected;
        };
        auto crazyhouse = game("5", "0");
        crazyhouse->setWild(23);
        const Case cases[] = {
            { "observed", game("5", "0"), false, true },
            { "observed examined game", game("5", "-2"), false, true },
            { "examined", game("5", "2"), false, true },
            { "ended", game("5", "-3"), false, true },
            { "played", game("5", "1", "1"), false, false },
            { "observed while playing elsewhere", game("5", "0"), true, false },
            { "another variant", crazyhouse, false, false },
        };
        for (const auto& c : cases) {
            auto games = openGames({ c.shown });
            if (c.anotherPlayed)
                games.push_back({ "8", game("8", "-1", "0") });
            EXPECT_EQ(offersAnalysis(c.shown.get(), games), c.expected) << c.name;
        }
        EXPECT_FALSE(offersAnalysis(nullptr, {}));
    }

} // namespace
} // namespace corvane::session
