/*
 * Tests the registry that holds the open games by number and knows which one is shown. Creating a
 * record may also replace one with the same number or drop an ended one, and it tells the listener
 * whether the next and previous buttons are needed. Looking a number up has none of these effects.
 * The shown game is set separately, and both the playing check and the hand-over to the screens
 * work from it.
 */
#include "session/open_games_registry.h"

#include "session/game_state_listener.h"
#include "session/open_games_listener.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane::session {
namespace {

    using session::Relation;

    // Keeps every notification in order, so tests can check how many came as well as the last one.
    // The shared pointers let them compare the very records and not just equal contents.
    struct FakeScreens : OpenGamesListener {
        std::vector<std::shared_ptr<GameState>> handedOn;
        std::vector<bool> buttons;
        void shownGameChanged(const std::shared_ptr<GameState>& game) override
        {
            handedOn.push_back(game);
        }
        void setNextPrevGameButtonsVisibleEnabled(bool visible) override
        {
            buttons.push_back(visible);
        }
    };

    // Lists the numbers in the registry's own order, which shows both which records survive and
    // where a new one goes.
    std::vector<std::string> numbers(const OpenGamesRegistry& registry)
    {
        std::vector<std::string> result;
        for (const OpenGame& open : registry.openGames())
            result.push_back(open.gameNumber);
        return result;
    }

    // The first record is given a relation so that it does not count as ended. Its disappearance
    // is then due to the repeated number alone.
    TEST(OpenGamesRegistry, CreatingUnderARegisteredNumberReplacesTheRecord)
    {
        OpenGamesRegistry registry;
        const std::shared_ptr<GameState> first = registry.newGame("7");
        first->setRelation(session::Relation::Observing);
        const std::shared_ptr<GameState> second = registry.newGame("7");
        EXPECT_NE(first, second);
        EXPECT_EQ(registry.registeredGame("7"), second);
        EXPECT_EQ(numbers(registry), std::vector<std::string> { "7" });
    }

    // Records below are given a relation where they must survive: a new record's missing relation
    // marks it as one the next registration may drop.
    TEST(OpenGamesRegistry, EachCreationDropsAtMostOneEndedRecord)
    {
        OpenGamesRegistry registry;
        // The relation is set before the next number is created; otherwise that creation could
        // drop the record just made.
        for (const char* number : { "1", "2", "3" })
            registry.newGame(number)->setRelation(session::Relation::Observing);
        // Ends all three at once, so more candidates are waiting than one creation may remove.
        // Creating "4" drops only "1", the earliest, and creating "5" then drops "2".
        for (const OpenGame& open : registry.openGames())
            open.game->setRelation(session::Relation::IsolatedPosition);
        registry.newGame("4")->setRelation(session::Relation::Observing);
        EXPECT_EQ(numbers(registry), (std::vector<std::string> { "2", "3", "4" }));
        registry.newGame("5");
        EXPECT_EQ(numbers(registry), (std::vector<std::string> { "3", "4", "5" }));
    }

    // An empty or unknown number gives null and leaves the count at one. Replacing the whole list
    // with an empty one makes a number known before unknown as well.
    TEST(OpenGamesRegistry, LookupsNeverCreate)
    {
        OpenGamesRegistry registry;
        registry.newGame("7")->setRelation(session::Relation::IsolatedPosition);
        EXPECT_EQ(registry.registeredGame(""), nullptr);
        EXPECT_EQ(registry.registeredGame("8"), nullptr);
        EXPECT_NE(registry.registeredGame("7"), nullptr);
        EXPECT_EQ(registry.openGames().size(), 1u);
        registry.setOpenGames({});
        EXPECT_EQ(registry.registeredGame("7"), nullptr);
    }

    TEST(OpenGamesRegistry, NextAndPreviousButtonsShowFromTwoGames)
    {
        // The registry is given only the address of the listener, so the listener is declared
        // first and outlives it.
        FakeScreens screens;
        OpenGamesRegistry registry;
        registry.setListener(&screens);
        registry.newGame("1")->setRelation(session::Relation::Observing);
        registry.newGame("2")->setRelation(session::Relation::Observing);
        // Replacing "2" keeps two games open and reports true again, while the lookup after it
        // reports nothing. Three creations therefore give exactly three entries: false, true,
        // true.
        registry.newGame("2");
        registry.registeredGame("1");
        EXPECT_EQ(screens.buttons, (std::vector<bool> { false, true, true }));

        // The new record of "2" counts as ended until a board line gives it a relation, so the
        // next registration drops it and the buttons hide again.
        registry.newGame("1");
        EXPECT_EQ(numbers(registry), std::vector<std::string> { "1" });
        EXPECT_EQ(screens.buttons.back(), false);
    }

    // The listener is set on the registry before the record is created, and the new record must
    // come back with it already attached.
    TEST(OpenGamesRegistry, NewRecordsReportToTheRecordListener)
    {
        struct Silent : GameStateListener {
            void lastMoveAnnounced(const GameState&, const std::string&) override { }
        } silent;
        OpenGamesRegistry registry;
        registry.setGameStateListener(&silent);
        EXPECT_EQ(registry.newGame("1")->listener(), &silent);
    }

    // Both conditions are needed: one of the two playing relations and a running clock. The games
    // are only shown here and not registered, so the answer comes from the shown game and not from
    // the open list.
    TEST(OpenGamesRegistry, PlayingMeansOwnGameWithItsClockRunning)
    {
        struct Row {
            const char* name;
            Relation relation;
            bool clock;
            bool playing;
        };
        const Row rows[] {
            { "to move", Relation::PlayingUserToMove, true, true },
            { "waiting", Relation::PlayingOpponentToMove, true, true },
            { "clock stopped", Relation::PlayingUserToMove, false, false },
            { "observed", Relation::Observing, true, false },
            { "examined", Relation::Examining, true, false },
            { "ended", Relation::IsolatedPosition, true, false },
        };
        for (const Row& row : rows) {
            OpenGamesRegistry registry;
            auto game = std::make_shared<GameState>();
            game->setRelation(row.relation);
            game->setClockRunning(row.clock);
            registry.setShownGame(game);
            EXPECT_EQ(registry.checkIfPlaying(), row.playing) << row.name;
        }
        // Without a shown game the answer is false.
        EXPECT_FALSE(OpenGamesRegistry().checkIfPlaying());
    }

    // Sameness is judged by the record itself. Setting the same pointer again is silent, while a
    // second record is handed on although its contents are just as fresh.
    TEST(OpenGamesRegistry, ANewCurrentGameIsHandedOnOnce)
    {
        FakeScreens screens;
        OpenGamesRegistry registry;
        registry.setListener(&screens);
        const auto kept = std::make_shared<GameState>();
        registry.setShownGame(kept);
        EXPECT_EQ(registry.shownGame(), kept);
        ASSERT_EQ(screens.handedOn.size(), 1u);
        EXPECT_EQ(screens.handedOn.back(), kept);

        registry.setShownGame(kept);
        EXPECT_EQ(screens.handedOn.size(), 1u) << "the same game is not handed on again";

        const auto shown = std::make_shared<GameState>();
        registry.setShownGame(shown);
        EXPECT_EQ(registry.shownGame(), shown);
        EXPECT_EQ(screens.handedOn.back(), shown);
    }

} // namespace
} // namespace corvane::session
