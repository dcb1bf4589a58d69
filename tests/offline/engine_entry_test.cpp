/*
 * Covers the path from a game to an engine reply and back: computeMove answers from a book or by a
 * search, and applyEngineReply decides whether that answer becomes a ply, ends the game, or is
 * turned away as stale or refused. Stale is judged by the game's generation number, refused by the
 * reply's content. Fixed seeds and a choice function that picks index 0 are used to keep the
 * replies repeatable.
 */
#include "offline/engine_entry.h"

#include "offline/offline_books.h"
#include "offline/offline_game.h"
#include "offline/result_decision.h"

#include "offline/support/game_setup.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    // Takes the first of the offered choices, whatever the bound.
    UniformRandom firstChoice()
    {
        return [](std::uint32_t) { return 0u; };
    }

    TEST(EngineEntry, MaterialTestForTheLowestLevels)
    {
        OfflineGame game;
        EXPECT_FALSE(endGamesExtend(game));
        OfflineGame ahead;
        ahead.fenBoard = chess::standardStartPosition();
        ahead.fenBoard[59] = chess::piece::empty; // White's queen
        ahead.fenBoard[56] = chess::piece::empty; // and a rook: 14 behind
        // The edited board takes effect once it is flagged as the start and the moves are reloaded
        // from it.
        ahead.useFenBoard = true;
        ahead.reloadMovesFromMoveList();
        EXPECT_TRUE(endGamesExtend(ahead));
    }

    TEST(EngineEntry, ComputerMoveIsAppendedWithThinking)
    {
        // No engine books are given, so the reply has to come from a search.
        EngineEntry entry(nullptr, firstChoice());
        entry.setSeed(7);
        OfflineGame game;
        ASSERT_TRUE(testing::appendText(game, "e2e4"));
        const EngineReply reply = entry.computeMove(game, 1);
        ASSERT_EQ(reply.status, EngineReply::Status::move);
        EXPECT_FALSE(reply.fromBook);
        EXPECT_TRUE(reply.outOfBook);
        EXPECT_TRUE(reply.hashTableMade);
        EXPECT_EQ(applyEngineReply(game, reply), AppliedReply::appended);
        ASSERT_EQ(game.moveTop(), 2);
        // The human's e2e4 sits at index 0, so the reply lands at index 1.
        EXPECT_EQ(game.plies()[1], reply.move);
        // The line opens with the move played.
        ASSERT_FALSE(reply.thinkingMoves.empty());
        EXPECT_EQ(reply.thinkingMoves.front(), reply.move);
        EXPECT_TRUE(reply.thinkingScore.starts_with("Depth: ")) << reply.thinkingScore;
        EXPECT_TRUE(reply.thinkingScore.ends_with(" secs ")) << reply.thinkingScore;
        EXPECT_FALSE(game.resetQuorixHash);
        EXPECT_TRUE(game.outOfBook);
    }

    // A take-back while the computer's move waits in the queue: the stop holds until that
    // computation runs, which then answers without a search; the next one searches.
    TEST(EngineEntry, StopSentBeforeTheComputationStartsHolds)
    {
        EngineEntry entry(nullptr, firstChoice());
        OfflineGame game;
        ASSERT_TRUE(testing::appendText(game, "e2e4"));
        // Both tickets are taken before the stop, which names the first; the second must stay
        // unaffected.
        const quorix::SearchTicket stale = entry.reserveMove();
        const quorix::SearchTicket next = entry.reserveMove();
        entry.stop(stale);
        // A depth of 10 is allowed, yet the report says 0 because the stop was already in place.
        const EngineReply stopped = entry.computeMove(game, 10, stale);
        EXPECT_EQ(stopped.status, EngineReply::Status::noMove);
        EXPECT_TRUE(stopped.thinkingScore.starts_with("Depth: 0,")) << stopped.thinkingScore;
        EXPECT_FALSE(stopped.hashTableMade) << "it does not wait for a new table";
        const EngineReply reply = entry.computeMove(game, 1, next);
        EXPECT_EQ(reply.status, EngineReply::Status::move);
        // The stopped computation made no table, so that work falls to this one.
        EXPECT_TRUE(reply.hashTableMade);
        EXPECT_TRUE(reply.thinkingScore.starts_with("Depth: 1,")) << reply.thinkingScore;
    }

    TEST(EngineEntry, BookMovesOfTheEngineAndOfTheGame)
    {
        const auto books = quorix::EngineBooks::load(CORVANE_RESOURCES "/quorix");
        EngineEntry entry(books, firstChoice());
        entry.setSeed(3);
        // With a White human the engine answers 1. e3 as Black; with a Black human it opens the
        // game itself. Both positions must be found in the engine's books.
        for (const bool playerWhite : { true, false }) {
            OfflineGame game;
            game.variant = Variant::Atomic;
            game.setPlayers(playerWhite, true);
            game.startNewGame(firstChoice());
            if (playerWhite) {
                ASSERT_TRUE(testing::appendText(game, "e2e3"));
            }
            const EngineReply reply = entry.computeMove(game, 3);
            ASSERT_EQ(reply.status, EngineReply::Status::move);
            EXPECT_TRUE(reply.fromBook) << playerWhite;
            EXPECT_EQ(applyEngineReply(game, reply), AppliedReply::appended);
        }
        auto gameBooks = std::make_shared<OfflineBooks>();
        // The game's own book holds a single line, so after 1. e4 its one continuation is e7e5.
        gameBooks->tree("bigbook").addBookText("e2e4e7e5\n");
        OfflineGame chess;
        chess.setBooks(gameBooks);
        ASSERT_TRUE(testing::appendText(chess, "e2e4"));
        const EngineReply reply = entry.computeMove(chess, 1);
        EXPECT_TRUE(reply.fromBook);
        EXPECT_EQ(reply.move, chess.legalMove("e7e5"));
    }

    // The offline game's atomic has no check, and its engine searches by that rule: White,
    // mated by the standard rules, still answers one of its (losing) king and pawn moves, which
    // the game appends, where an engine on the standard rules has none.
    TEST(EngineEntry, AtomicIsSearchedByTheGamesRule)
    {
        EngineEntry entry(nullptr, firstChoice());
        entry.setSeed(5);
        OfflineGame game
            = testing::gameFrom("8/p7/3k4/P1pP2p1/8/5r2/6K1/6q1", Variant::Atomic, false);
        // Guards the premise: with no legal move in the game, a missing reply would prove nothing
        // about the engine's rule.
        ASSERT_FALSE(game.legalMoves().empty());
        const EngineReply reply = entry.computeMove(game, 1);
        ASSERT_EQ(reply.status, EngineReply::Status::move);
        EXPECT_EQ(applyEngineReply(game, reply), AppliedReply::appended);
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
        // The reply must carry the generation of the game it is applied to, or it would count as
        // stale before the resignation is looked at.
        resign.generation = black.generation();
        EXPECT_EQ(applyEngineReply(black, resign), AppliedReply::resigned);
        EXPECT_EQ(black.moveTop(), 0);
        EXPECT_EQ(resultText(black.result), "Player Wins");
        // The engine resigned as White, so the human's win is written 0-1.
        EXPECT_EQ(pgnResult(black.result, black.playerWhite), "0-1");

        // A reply left at its default status brings no move, so it is refused even with the right
        // generation.
        EngineReply none;
        none.generation = game.generation();
        EXPECT_EQ(applyEngineReply(game, none), AppliedReply::refused);
        EngineReply illegal;
        illegal.status = EngineReply::Status::move;
        // Squares count from a8 = 0 along the ranks, so 52 is e2 (6 * 8 + 4) and 28 is e5 (3 * 8 +
        // 4): a three-square pawn move, which isn't legal.
        illegal.move = rules::boardMove(52, 28);
        illegal.generation = game.generation();
        EXPECT_EQ(applyEngineReply(game, illegal), AppliedReply::refused);
        EngineReply stale = illegal;
        // The move is legal this time, which leaves the generation, one ahead of the game's, as
        // the reason to reject it.
        stale.move = game.legalMove("e2e4");
        stale.generation = game.generation() + 1;
        EXPECT_EQ(applyEngineReply(game, stale), AppliedReply::stale);
        EXPECT_EQ(game.moveTop(), 0);
    }

} // namespace
} // namespace corvane::offline
