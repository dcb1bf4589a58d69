/*
 * Checks three choices made from the list of open games: whether the user is playing with a
 * running clock, which game comes next or before, and which game the small board shows. The
 * helpers build records and a list that shares them, so results are compared by pointer and must
 * be the very record in the list. The relation code and the clock flag of each record decide most
 * of the outcomes.
 */
#include "board/board_tab_games.h"

#include <gtest/gtest.h>

namespace corvane::board {
namespace {

    std::shared_ptr<session::GameState> game(
        const std::string& number, const std::string& relation, const std::string& clock = "0")
    {
        auto record = std::make_shared<session::GameState>();
        record->setGameNumber(number);
        record->setRelationToGame(relation);
        record->setClockRunning(clock);
        record->setWild(0);
        return record;
    }

    // Keeps the order of the arguments, which is the order that cycling follows, and files each
    // record under its own number.
    session::OpenGames openGames(std::initializer_list<std::shared_ptr<session::GameState>> games)
    {
        session::OpenGames list;
        for (const auto& g : games)
            list.push_back({ g->gameNumber(), g });
        return list;
    }

    TEST(BoardTabGames, PlayingNeedsAPlayedGameWithItsClockRunning)
    {
        const auto played = game("1", "-1", "1");
        const auto stopped = game("2", "1", "0");
        const auto observed = game("3", "0", "1");
        const auto all = openGames({ played, stopped, observed });
        EXPECT_TRUE(playsWithClockRunning(played.get(), all, false));
        EXPECT_FALSE(playsWithClockRunning(stopped.get(), all, false));
        EXPECT_FALSE(playsWithClockRunning(observed.get(), all, false)) << "only the shown game";
        // The observed game has relation 0 and does not count itself; the answer comes from game 1
        // elsewhere in the list. The next check has the same list but no shown game, and that
        // alone makes it false.
        EXPECT_TRUE(playsWithClockRunning(observed.get(), all, true)) << "any game";
        EXPECT_FALSE(playsWithClockRunning(nullptr, all, true)) << "no board game";
    }

    TEST(BoardTabGames, NextAndPreviousWrapThroughTheOpenGames)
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
        // A game missing from the list has no neighbours, so the result is null and not the first
        // open game.
        EXPECT_EQ(cycledGame(all, *game("9", "0"), true), nullptr) << "shown game not open";
        EXPECT_EQ(cycledGame({}, *g1, true), nullptr);
    }

    TEST(BoardTabGames, SmallBoardsShowTheGameObservedDuringTheUsersOwn)
    {
        const auto played = game("7", "1", "1");
        const auto observed = game("12", "0");
        const auto all = openGames({ played, observed });
        EXPECT_EQ(smallBoardGame(played, all), played);
        // The link to the second game is a number looked up in the open games, which is why 13
        // falls back to the user's own game.
        played->setObservingGameNumber("12");
        EXPECT_EQ(smallBoardGame(played, all), observed);
        played->setObservingGameNumber("13");
        EXPECT_EQ(smallBoardGame(played, all), played) << "an observation not open";
        played->setObservingGameNumber("12");
        // Game 12 is open and named again, so the ended relation is what brings the user's own
        // game back.
        played->setRelationToGame("-3");
        EXPECT_EQ(smallBoardGame(played, all), played) << "the user's game is over";
        EXPECT_EQ(smallBoardGame(nullptr, all), nullptr);
    }

} // namespace
} // namespace corvane::board
