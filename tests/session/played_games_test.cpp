/*
 * Checks when analysis is offered for a shown game, using records whose relation and clock are set
 * from texts and whose variant is set from a number. Each case puts the shown game in a list,
 * sometimes beside a second one that is being played, and compares the answer.
 */
#include "session/played_games.h"

#include <gtest/gtest.h>

namespace corvane::session {
namespace {

    // As the cases below use them, "0", "-2" and "2" are observed or examined games, "-3" is an
    // ended one, and "1" and "-1" are the user's own.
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

    TEST(PlayedGames, AnalysisIsOfferedForChessTheUserDoesNotPlay)
    {
        struct Case {
            const char* name;
            std::shared_ptr<GameState> shown;
            bool anotherPlayed;
            bool expected;
        };
        auto crazyhouse = game("5", "0");
        // Differs from the plain observed case only in this number, so the variant alone must turn
        // the offer off.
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
            OpenGames games { { c.shown->gameNumber(), c.shown } };
            // The other game's clock is "0", so being played is enough to block analysis even when
            // no time is running.
            if (c.anotherPlayed)
                games.push_back({ "8", game("8", "-1", "0") });
            EXPECT_EQ(offersAnalysis(c.shown.get(), games), c.expected) << c.name;
        }
        EXPECT_FALSE(offersAnalysis(nullptr, {}));
    }

} // namespace
} // namespace corvane::session
