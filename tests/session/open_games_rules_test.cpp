/*
 * Tests free functions that answer questions about the open games from a shown game and a list,
 * without a registry. They cover whether the user is playing, which game comes next, which one the
 * small boards show and whether analysis is offered. Each test builds its records with the two
 * helpers and passes them in directly. A missing shown game is valid input for all but the
 * cycling, which takes a reference.
 */
#include "session/open_games_rules.h"

#include <gtest/gtest.h>

namespace corvane::session {
namespace {

    using session::Relation;

    // The variant is set to chess explicitly, so a test about another variant has to change it and
    // nothing else.
    std::shared_ptr<GameState> game(
        const std::string& number, Relation relation, bool clock = false)
    {
        auto record = std::make_shared<GameState>();
        record->setGameNumber(number);
        record->setRelation(relation);
        record->setClockRunning(clock);
        record->setVariant({ chess::Variant::Chess, true });
        return record;
    }

    // Takes each entry's number from the record itself, so the two agree. The order of the
    // arguments becomes the order in which next and previous step.
    OpenGames openGames(std::initializer_list<std::shared_ptr<GameState>> games)
    {
        OpenGames list;
        for (const auto& g : games)
            list.push_back({ g->gameNumber(), g });
        return list;
    }

    // The last argument widens the question from the shown game to the whole list. The observed
    // game has a running clock but is not the user's, so it fails alone and passes once the played
    // game in the list counts too. With no shown game the answer is false even then.
    TEST(OpenGamesRules, PlayingNeedsAPlayedGameWithItsClockRunning)
    {
        const auto played = game("1", Relation::PlayingOpponentToMove, true);
        const auto stopped = game("2", Relation::PlayingUserToMove, false);
        const auto observed = game("3", Relation::Observing, true);
        const auto all = openGames({ played, stopped, observed });
        EXPECT_TRUE(playsWithClockRunning(played.get(), all, false));
        EXPECT_FALSE(playsWithClockRunning(stopped.get(), all, false));
        EXPECT_FALSE(playsWithClockRunning(observed.get(), all, false)) << "only the shown game";
        EXPECT_TRUE(playsWithClockRunning(observed.get(), all, true)) << "any game";
        EXPECT_FALSE(playsWithClockRunning(nullptr, all, true)) << "no board game";
    }

    // The flag chooses the direction, true for next. From "3" next wraps to "1", and from "1"
    // previous wraps to "3"; a single open game leads back to itself. A shown game that is not in
    // the list has no neighbours and gives null, as does an empty list.
    TEST(OpenGamesRules, NextAndPreviousWrapThroughTheOpenGames)
    {
        const auto g1 = game("1", Relation::Observing);
        const auto g2 = game("2", Relation::Observing);
        const auto g3 = game("3", Relation::Observing);
        const auto all = openGames({ g1, g2, g3 });
        EXPECT_EQ(cycledGame(all, *g2, true), g3);
        EXPECT_EQ(cycledGame(all, *g3, true), g1);
        EXPECT_EQ(cycledGame(all, *g1, false), g3);
        EXPECT_EQ(cycledGame(all, *g2, false), g1);
        const auto alone = openGames({ g1 });
        EXPECT_EQ(cycledGame(alone, *g1, true), g1);
        EXPECT_EQ(cycledGame(alone, *g1, false), g1);
        EXPECT_EQ(cycledGame(all, *game("9", Relation::Observing), true), nullptr)
            << "shown game not open";
        EXPECT_EQ(cycledGame({}, *g1, true), nullptr);
    }

    // The observed game replaces the shown one only while the shown one is being played and the
    // number it names is open. In every other case the shown game comes back, or null if there is
    // none.
    TEST(OpenGamesRules, SmallBoardsShowTheGameObservedDuringTheUsersOwn)
    {
        const auto played = game("7", Relation::PlayingUserToMove, true);
        const auto observed = game("12", Relation::Observing);
        const auto all = openGames({ played, observed });
        EXPECT_EQ(smallBoardGame(played, all), played);
        played->setObservingGameNumber("12");
        EXPECT_EQ(smallBoardGame(played, all), observed);
        played->setObservingGameNumber("13");
        EXPECT_EQ(smallBoardGame(played, all), played) << "an observation not open";
        played->setObservingGameNumber("12");
        // The observed number is set back to an open game first, so the ended relation is the only
        // reason left for falling back.
        played->setRelation(session::Relation::IsolatedPosition);
        EXPECT_EQ(smallBoardGame(played, all), played) << "the user's game is over";
        EXPECT_EQ(smallBoardGame(nullptr, all), nullptr);
    }

    // Four relations allow analysis of a chess game: observed, observed examined, examined and
    // ended. Playing the shown game or any other open one rules it out, and so does another
    // variant.
    TEST(OpenGamesRules, AnalysisIsOfferedForChessTheUserDoesNotPlay)
    {
        struct Case {
            const char* name;
            std::shared_ptr<GameState> shown;
            bool anotherPlayed;
            bool expected;
        };
        auto crazyhouse = game("5", Relation::Observing);
        crazyhouse->setVariant({ chess::Variant::Crazyhouse, false });
        const Case cases[] = {
            { "observed", game("5", Relation::Observing), false, true },
            { "observed examined game", game("5", Relation::ObservingExamined), false, true },
            { "examined", game("5", Relation::Examining), false, true },
            { "ended", game("5", Relation::IsolatedPosition), false, true },
            { "played", game("5", Relation::PlayingUserToMove, true), false, false },
            { "observed while playing elsewhere", game("5", Relation::Observing), true, false },
            { "another variant", crazyhouse, false, false },
        };
        for (const auto& c : cases) {
            auto games = openGames({ c.shown });
            // The second game is played with its clock stopped and still blocks analysis. The rule
            // thus looks at the relation alone, unlike playsWithClockRunning.
            if (c.anotherPlayed)
                games.push_back({ "8", game("8", Relation::PlayingOpponentToMove, false) });
            EXPECT_EQ(offersAnalysis(c.shown.get(), games), c.expected) << c.name;
        }
        EXPECT_FALSE(offersAnalysis(nullptr, {}));
    }

} // namespace
} // namespace corvane::session
