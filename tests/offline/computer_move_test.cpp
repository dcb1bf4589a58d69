/*
 * Steps a computer move through its two stages by hand: the search waits in a background queue and
 * its reply in a main queue, and nothing runs until a test empties them. Between the two stages
 * the tests stop the search, start another, begin a new game or destroy the object, and then check
 * whether the reply still arrives.
 */
#include "offline/computer_move.h"

#include "offline/offline_game.h"
#include "offline/support/play_loop_setup.h"

#include "offline/support/game_setup.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    using testing::QueuedDispatcher;

    // A game after 1. d4, the computer (Black) to move.
    class ComputerMoveTest : public ::testing::Test {
    protected:
        void SetUp() override { ASSERT_TRUE(testing::appendText(game, "d2d4")); }

        // The dispatcher is declared first because the computer is constructed with it.
        QueuedDispatcher dispatcher;
        ComputerMove computer { dispatcher, testing::seededEngine() };
        OfflineGame game;
        int replies = 0;
    };

    TEST_F(ComputerMoveTest, ReplyComesBackOnTheMainQueue)
    {
        computer.start(game, [&](const EngineReply& reply) {
            ++replies;
            EXPECT_EQ(applyEngineReply(game, reply), AppliedReply::appended);
        });
        // The search counts as running from the request on, before the background queue has done
        // anything.
        EXPECT_TRUE(computer.running());
        QueuedDispatcher::runAll(dispatcher.background);
        EXPECT_EQ(game.moveTop(), 1) << "the search works on a copy";
        QueuedDispatcher::runAll(dispatcher.main);
        EXPECT_EQ(replies, 1);
        EXPECT_EQ(game.moveTop(), 2);
        EXPECT_FALSE(computer.running());
    }

    TEST_F(ComputerMoveTest, StoppedSearchIsDiscarded)
    {
        computer.start(game, [&](const EngineReply&) { ++replies; });
        QueuedDispatcher::runAll(dispatcher.background);
        // The search has already finished here and just its delivery is pending, so the stop must
        // also hold back a completed reply.
        computer.stop();
        QueuedDispatcher::runAll(dispatcher.main);
        EXPECT_EQ(replies, 0);
        // A new request replaces the one before it: only the second reply is handed over.
        std::vector<std::uint64_t> generations;
        computer.start(
            game, [&](const EngineReply& reply) { generations.push_back(reply.generation); });
        game.truncateMoves(0);
        ASSERT_TRUE(testing::appendText(game, "e2e4"));
        computer.start(
            game, [&](const EngineReply& reply) { generations.push_back(reply.generation); });
        QueuedDispatcher::runAll(dispatcher.background);
        QueuedDispatcher::runAll(dispatcher.main);
        EXPECT_EQ(generations, (std::vector<std::uint64_t> { game.generation() }));
    }

    TEST_F(ComputerMoveTest, ReplyForAnEarlierGameIsNotAppended)
    {
        // Starts at a value the test doesn't expect, so a callback that never ran would fail the
        // check.
        AppliedReply applied = AppliedReply::appended;
        computer.start(
            game, [&](const EngineReply& reply) { applied = applyEngineReply(game, reply); });
        QueuedDispatcher::runAll(dispatcher.background);
        game.startNewGame([](std::uint32_t) { return 0u; });
        QueuedDispatcher::runAll(dispatcher.main);
        EXPECT_EQ(applied, AppliedReply::stale);
        EXPECT_EQ(game.moveTop(), 0);
    }

    TEST(ComputerMove, DestroyedWhileSearchingLeavesNothingBehind)
    {
        QueuedDispatcher dispatcher;
        OfflineGame game;
        int replies = 0;
        {
            // The inner scope ends with the search still queued; the dispatcher and the game
            // outlive it, so the queued work can run after the computer is gone.
            ComputerMove computer(dispatcher, testing::seededEngine());
            computer.start(game, [&](const EngineReply&) { ++replies; });
        }
        QueuedDispatcher::runAll(dispatcher.background);
        QueuedDispatcher::runAll(dispatcher.main);
        EXPECT_EQ(replies, 0);
    }

} // namespace
} // namespace corvane::offline
