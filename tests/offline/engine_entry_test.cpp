#include "offline/engine_entry.h"

#include "offline/offline_books.h"
#include "offline/offline_game.h"
#include "offline/result_decision.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    using quorix::EngineMove;

    UniformRandom firstChoice()
    {
        return [](std::uint32_t) { return 0u; };
    }

    TEST(EngineEntry, EngineMovesBecomeTextsOfRealSquares)
    {
        struct Row {
            const char* name;
            bool playerWhite;
            EngineMove move;
            const char* real;
        };
        // The engine numbers the squares from the human's side of the board.
        const Row rows[] = {
            { "black engine pawn", true, { 13, 29, 0, 0 }, "e7e5" },
            { "white engine pawn", false, { 12, 28, 0, 0 }, "e2e4" },
            { "black engine promotes", true, { 53, 61, 0, 5 }, "e2e1=Q" },
            { "white engine promotes to a knight", false, { 12, 4, 0, 2 }, "e2e1=N" },
            { "giveaway king promotion", true, { 49, 57, 0, 6 }, "a2a1=K" },
            { "black engine drop", true, { -2, 22, 0, 0 }, "N@f6" },
            { "white engine drop", false, { -1, 22, 0, 0 }, "P@c3" },
            { "black engine castles towards a8", true, { 5, 3, 0, 0 }, "e8c8" },
            { "chess960 first rook, White human", true, { 5, 3, -1, 0 }, "o-o-o" },
            { "chess960 second rook, White human", true, { 5, 7, -2, 0 }, "o-o" },
            { "chess960 first rook, Black human", false, { 4, 2, -1, 0 }, "o-o" },
            { "chess960 second rook, Black human", false, { 4, 6, -2, 0 }, "o-o-o" },
        };
        for (const Row& row : rows)
            EXPECT_EQ(engineMoveText(row.move, row.playerWhite), row.real) << row.name;
    }

    TEST(EngineEntry, MaterialTestForTheLowestLevels)
    {
        OfflineGame game;
        EXPECT_FALSE(endGamesExtend(game));
        OfflineGame ahead;
        ahead.fenBoard = chess::standardStartPosition();
        ahead.fenBoard[59] = chess::piece::empty; // White's queen
        ahead.fenBoard[56] = chess::piece::empty; // and a rook: 14 behind
        ahead.useFenBoard = true;
        ahead.reloadMovesFromMoveList();
        EXPECT_TRUE(endGamesExtend(ahead));
    }

    TEST(EngineEntry, ComputerMoveIsAppendedWithThinking)
    {
        EngineEntry entry(nullptr, firstChoice());
        entry.setSeed(7);
        OfflineGame game;
        ASSERT_TRUE(game.appendPly("e2e4"));
        const EngineReply reply = entry.computeMove(game, 1);
        ASSERT_EQ(reply.status, EngineReply::Status::move);
        EXPECT_FALSE(reply.fromBook);
        EXPECT_TRUE(reply.outOfBook);
        EXPECT_TRUE(reply.hashTableMade);
        EXPECT_EQ(applyEngineReply(game, reply), AppliedReply::appended);
        ASSERT_EQ(game.moveTop(), 2);
        EXPECT_EQ(game.moveTexts()[1], reply.moveText);
        EXPECT_FALSE(game.thinkingLine.empty());
        EXPECT_TRUE(game.thinkingScore.starts_with("Depth: ")) << game.thinkingScore;
        EXPECT_TRUE(game.thinkingScore.ends_with(" secs ")) << game.thinkingScore;
        EXPECT_FALSE(game.resetQuorixHash);
        EXPECT_TRUE(game.outOfBook);
    }

    // A take-back while the computer's move waits in the queue: the stop holds until that
    // computation runs, which then answers without a search; the next one searches.
    TEST(EngineEntry, StopSentBeforeTheComputationStartsHolds)
    {
        EngineEntry entry(nullptr, firstChoice());
        OfflineGame game;
        ASSERT_TRUE(game.appendPly("e2e4"));
        const quorix::SearchTicket stale = entry.reserveMove();
        const quorix::SearchTicket next = entry.reserveMove();
        entry.stop(stale);
        const EngineReply stopped = entry.computeMove(game, 10, stale);
        EXPECT_EQ(stopped.status, EngineReply::Status::noMove);
        EXPECT_TRUE(stopped.thinkingScore.starts_with("Depth: 0,")) << stopped.thinkingScore;
        EXPECT_FALSE(stopped.hashTableMade) << "it does not wait for a new table";
        const EngineReply reply = entry.computeMove(game, 1, next);
        EXPECT_EQ(reply.status, EngineReply::Status::move);
        EXPECT_TRUE(reply.hashTableMade);
        EXPECT_TRUE(reply.thinkingScore.starts_with("Depth: 1,")) << reply.thinkingScore;
    }

    TEST(EngineEntry, BookMovesOfTheEngineAndOfTheGame)
    {
        const auto books = quorix::EngineBooks::load(CORVANE_RESOURCES "/quorix");
        EngineEntry entry(books, firstChoice());
        entry.setSeed(3);
        for (const bool playerWhite : { true, false }) {
            OfflineGame game;
            game.variant = Variant::Atomic;
            game.setPlayers(playerWhite, true);
            game.startNewGame(firstChoice());
            if (playerWhite) {
                ASSERT_TRUE(game.appendPly("e2e3"));
            }
            const EngineReply reply = entry.computeMove(game, 3);
            ASSERT_EQ(reply.status, EngineReply::Status::move);
            EXPECT_TRUE(reply.fromBook) << playerWhite;
            EXPECT_EQ(applyEngineReply(game, reply), AppliedReply::appended);
        }
        auto gameBooks = std::make_shared<OfflineBooks>();
        gameBooks->tree("bigbook").addBookText("e2e4e7e5\n");
        OfflineGame chess;
        chess.setBooks(gameBooks);
        ASSERT_TRUE(chess.appendPly("e2e4"));
        const EngineReply reply = entry.computeMove(chess, 1);
        EXPECT_TRUE(reply.fromBook);
        EXPECT_EQ(reply.moveText, "e7e5");
    }

    TEST(EngineEntry, RepliesThatAreNotAppended)
    {
        OfflineGame game;
        EngineReply resign;
        resign.status = EngineReply::Status::resign;
        resign.generation = game.generation();
        OfflineGame black;
        black.setPlayers(false, true);
        black.startNewGame(firstChoice());
        resign.generation = black.generation();
        EXPECT_EQ(applyEngineReply(black, resign), AppliedReply::resigned);
        EXPECT_EQ(black.moveTop(), 0);
        EXPECT_EQ(resultText(black.result), "Player Wins");
        EXPECT_EQ(pgnResult(black.result, black.playerWhite), "0-1");

        EngineReply none;
        none.generation = game.generation();
        EXPECT_EQ(applyEngineReply(game, none), AppliedReply::refused);
        EngineReply illegal;
        illegal.status = EngineReply::Status::move;
        illegal.moveText = "e2e5";
        illegal.generation = game.generation();
        EXPECT_EQ(applyEngineReply(game, illegal), AppliedReply::refused);
        EngineReply stale = illegal;
        stale.moveText = "e2e4";
        stale.generation = game.generation() + 1;
        EXPECT_EQ(applyEngineReply(game, stale), AppliedReply::stale);
        EXPECT_EQ(game.moveTop(), 0);
    }

} // namespace
} // namespace corvane::offline
