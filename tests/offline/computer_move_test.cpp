#include "offline/computer_move.h"

#include "offline/offline_game.h"

#include <gtest/gtest.h>

#include <deque>

namespace corvane::offline {
namespace {

    // Holds the posted work until the test runs it, background and main queue apart.
    class QueuedDispatcher : public platform::Dispatcher {
    public:
        void postToMain(std::function<void()> work) override { main.push_back(std::move(work)); }
        void postToBackground(std::function<void()> work) override
        {
            background.push_back(std::move(work));
        }
        static void runAll(std::deque<std::function<void()>>& queue)
        {
            while (!queue.empty()) {
                auto work = std::move(queue.front());
                queue.pop_front();
                work();
            }
        }
        std::deque<std::function<void()>> main, background;
    };

    std::shared_ptr<EngineEntry> engine()
    {
        auto entry = std::make_shared<EngineEntry>(nullptr, [](std::uint32_t) { return 0u; });
        entry->setSeed(5);
        return entry;
    }

    // A game after 1. d4, the computer (Black) to move.
    class ComputerMoveTest : public ::testing::Test {
    protected:
        void SetUp() override { ASSERT_TRUE(game.appendPly("d2d4")); }

        QueuedDispatcher dispatcher;
        ComputerMove computer { dispatcher, engine() };
        OfflineGame game;
        int replies = 0;
    };

    TEST_F(ComputerMoveTest, ReplyComesBackOnTheMainQueue)
    {
        computer.start(game, [&](const EngineReply& reply) {
            ++replies;
            EXPECT_EQ(applyEngineReply(game, reply), AppliedReply::appended);
        });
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
        computer.stop();
        QueuedDispatcher::runAll(dispatcher.main);
        EXPECT_EQ(replies, 0);
        // A new request replaces the one before it: only the second reply is handed over.
        std::vector<std::uint64_t> generations;
        computer.start(
            game, [&](const EngineReply& reply) { generations.push_back(reply.generation); });
        game.truncateMoves(0);
        ASSERT_TRUE(game.appendPly("e2e4"));
        computer.start(
            game, [&](const EngineReply& reply) { generations.push_back(reply.generation); });
        QueuedDispatcher::runAll(dispatcher.background);
        QueuedDispatcher::runAll(dispatcher.main);
        EXPECT_EQ(generations, (std::vector<std::uint64_t> { game.generation() }));
    }

    TEST_F(ComputerMoveTest, ReplyForAnEarlierGameIsNotAppended)
    {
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
            ComputerMove computer(dispatcher, engine());
            computer.start(game, [&](const EngineReply&) { ++replies; });
        }
        QueuedDispatcher::runAll(dispatcher.background);
        QueuedDispatcher::runAll(dispatcher.main);
        EXPECT_EQ(replies, 0);
    }

} // namespace
} // namespace corvane::offline
