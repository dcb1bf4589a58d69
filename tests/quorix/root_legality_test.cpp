// The engine never plays a move that leaves its own king capturable: the two three-check
// positions where every legal move loses (an illegal move, refuted by taking the king, used to tie
// with them), and random games of every variant checked against the legal moves of each position.
// In the offline game's atomic, which has no check, the engine answers by that rule.
#include "quorix/engine_random.h"
#include "quorix/quorix_engine.h"
#include "quorix/rules_adapter.h"
#include "quorix/search.h"
#include "quorix/support/search_setup.h"
#include "rules/attacks.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace corvane::quorix {
namespace {

    // A random legal move of the position, a check half the time the side has one.
    rules::Move randomReply(
        const rules::Position& position, const rules::MoveList& replies, EngineRandom& random)
    {
        std::vector<rules::Move> checks;
        for (const rules::Move& move : replies) {
            const rules::Position after = rules::playedOn(position, move);
            if (rules::isInCheck(after.board, after.whiteToMove, after.variant))
                checks.push_back(move);
        }
        if (!checks.empty() && random.below(2) == 0)
            return checks[random.below(static_cast<int>(checks.size()))];
        return replies[random.below(static_cast<int>(replies.size()))];
    }

    struct LosingRow {
        const char* name;
        const char* fen;
        const char* illegal; // what the engine played before
    };

    const LosingRow kLosing[] = {
        // White is in check from Re8 with one check left for each side.
        { "white_in_check", "r3r3/pq5k/P2P1p1N/7B/Pp5P/2N2pP1/1nP2P2/4K1R1 w - - 1+1", "g1g2" },
        // Black is in check from Qd4.
        { "black_in_check", "1n1k3r/r7/2P1p3/ppP2pp1/3Q2P1/PP1pP3/1bR5/3K4 b - - 1+1", "b8a6" },
    };

    TEST(RootLegality, EveryLevelPlaysALegalMoveWhenEveryLegalMoveLoses)
    {
        for (const LosingRow& row : kLosing) {
            const auto position = rules::readFen(row.fen, chess::Variant::ThreeChecks);
            ASSERT_TRUE(position) << row.name;
            ASSERT_FALSE(rules::legalMoves(*position).empty());
            // The untimed levels 1 to 4 (one to four plies) and a timed game: the legality test is
            // the same at every depth, the deeper levels only take longer.
            for (int level : { 1, 2, 3, 4, 8 }) {
                auto engine = testing::engineFor(Variant::threeCheck, row.fen);
                // Level 8 above 7 untimed levels: 8 seconds for 40 moves.
                engine->setLevel(LevelRequest { level, 7, 8, 40 });
                const SearchResult result = engine->search();
                ASSERT_EQ(result.outcome, EngineOutcome::move) << row.name << " level " << level;
                const std::string text = testing::realText(result.move, engine->engineIsWhite());
                EXPECT_NE(text, row.illegal) << row.name << " level " << level;
                EXPECT_TRUE(ruleMoveOf(result.move, *position))
                    << row.name << " level " << level << ": " << text;
            }
        }
    }

    TEST(RootLegality, NothingLegalIsResignInCheckAndNoMoveOtherwise)
    {
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            EngineOutcome outcome;
        };
        const Row rows[] = {
            { "checkmated", Variant::chess, "7k/8/8/8/8/8/5q2/6rK w - - 0 1",
                EngineOutcome::resign },
            { "stalemated", Variant::chess, "7k/8/8/8/8/8/5q2/7K w - - 0 1",
                EngineOutcome::noMove },
            { "losers_stalemated_wins", Variant::losers, "7k/8/8/8/8/8/5q2/7K w - - 0 1",
                EngineOutcome::noMove },
        };
        for (const Row& row : rows) {
            EXPECT_EQ(
                testing::engineFor(row.variant, row.fen)->search(SearchLimits::toDepth(3)).outcome,
                row.outcome)
                << row.name;
        }
    }

    // Random games from the start: at every engine turn the search, at a small depth, and a search
    // stopped at its first node (which plays the first root move) must choose a legal move of the
    // position, as the rules adapter reads it back. Then both sides play random legal moves, the
    // opponent a check half the time it has one, so that the engine often has to answer a check.
    TEST(RootLegality, EngineMovesAreLegalInRandomGamesOfEveryVariant)
    {
        using chess::Variant;
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            int deepest; // plies; crazyhouse drops and forced captures make deeper searches slow
        };
        const Row rows[] = {
            { "chess", Variant::Chess, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                2 },
            { "chess960", Variant::Chess960,
                "nrkbbqrn/pppppppp/8/8/8/8/PPPPPPPP/NRKBBQRN w GBgb - 0 1", 2 },
            { "crazyhouse", Variant::Crazyhouse,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR[] w KQkq - 0 1", 1 },
            { "atomic", Variant::Atomic, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                2 },
            { "three_check", Variant::ThreeChecks,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2 },
            { "losers", Variant::Losers, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                2 },
            { "giveaway", Variant::Giveaway,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", 1 },
        };
        constexpr int kGames = 2;
        constexpr int kTurns = 20;
        // No table: the root's legality does not depend on one, and the searches stay quick.
        HashTable table;
        Search search(table);
        Search stopped(table);
        stopped.setNodeObserver([](Search& s, void*) { s.stop(); }, nullptr, 1);
        EngineRandom random;
        random.seed(20240611);
        for (const Row& row : rows) {
            for (int game = 0; game < kGames; ++game) {
                auto start = rules::readFen(row.fen, row.variant);
                ASSERT_TRUE(start) << row.name;
                rules::Position position = *start;
                for (int turn = 0; turn < kTurns; ++turn) {
                    const rules::MoveList legal = rules::legalMoves(position);
                    Position pos;
                    pos.setUp(gamePositionOf(position));
                    for (Search* s : { &search, &stopped }) {
                        const SearchResult result = s->run(pos, engineVariant(row.variant),
                            SearchLimits::toDepth(1 + turn % row.deepest), GameHistory {},
                            1000 + turn, {});
                        if (legal.empty()) {
                            EXPECT_NE(result.outcome, EngineOutcome::move)
                                << row.name << " game " << game << " turn " << turn;
                            continue;
                        }
                        ASSERT_EQ(result.outcome, EngineOutcome::move)
                            << row.name << " game " << game << " turn " << turn;
                        EXPECT_TRUE(ruleMoveOf(result.move, position))
                            << row.name << " game " << game << " turn " << turn << ": "
                            << testing::realText(result.move, position.whiteToMove) << " in "
                            << rules::fenText(position);
                    }
                    if (legal.empty())
                        break;
                    rules::play(position, legal[random.below(static_cast<int>(legal.size()))]);
                    if (rules::variantGameOver(position))
                        break;
                    const rules::MoveList replies = rules::legalMoves(position);
                    if (replies.empty())
                        break;
                    rules::play(position, randomReply(position, replies, random));
                    if (rules::variantGameOver(position))
                        break;
                }
            }
        }
    }

    // The engine's answer for the core position, searched by the offline game's atomic rules
    // (or by the standard ones), as the legal move's coordinate text; empty for no move.
    std::string atomicAnswer(const rules::Position& position, bool withoutCheck, int depth)
    {
        auto engine = testing::engineFor(Variant::atomic, gamePositionOf(position));
        engine->setVariant(Variant::atomic, { .atomicWithoutCheck = withoutCheck });
        const SearchResult result = engine->search(SearchLimits::toDepth(depth));
        if (result.outcome != EngineOutcome::move)
            return std::string();
        const auto move = ruleMoveOf(result.move, position, { .atomicWithoutCheck = withoutCheck });
        return move ? rules::coordinateText(position, *move)
                    : "not legal: " + testing::realText(result.move, engine->engineIsWhite());
    }

    std::set<std::string> coreTexts(const rules::Position& position, const rules::MoveList& legal)
    {
        std::set<std::string> texts;
        for (const rules::Move& move : legal)
            texts.insert(rules::coordinateText(position, move));
        return texts;
    }

    // The offline game's atomic has no check. White, mated by the standard rules, still has king
    // and pawn moves there, each of them losing: the engine must answer one of them, never "no
    // move". In random games by that rule (where kings are often left attacked, taken or
    // exploded beside the other) every answer is a move the game lists.
    TEST(RootLegality, AtomicWithoutCheckAnswersAMoveTheGameLists)
    {
        const rules::RuleOptions noCheck { .atomicWithoutCheck = true };
        const rules::Position mated
            = *rules::readFen("8/p7/3k4/P1pP2p1/8/5r2/6K1/6q1 w - - 1 38", chess::Variant::Atomic);
        EXPECT_EQ(atomicAnswer(mated, false, 3), "") << "mated by the standard rules";
        const std::set<std::string> listed = coreTexts(mated, rules::legalMoves(mated, noCheck));
        ASSERT_FALSE(listed.empty());
        for (int depth : { 1, 2, 3 })
            EXPECT_EQ(listed.count(atomicAnswer(mated, true, depth)), 1u) << "depth " << depth;

        std::mt19937 random(20240930);
        int answered = 0;
        for (int game = 0; game < 6; ++game) {
            rules::Position position = rules::standardStart(chess::Variant::Atomic);
            for (int ply = 0; ply < 60; ++ply) {
                const rules::MoveList legal = rules::legalMoves(position, noCheck);
                if (legal.empty())
                    break;
                const std::string answer = atomicAnswer(position, true, 1 + ply % 2);
                EXPECT_EQ(coreTexts(position, legal).count(answer), 1u)
                    << rules::fenText(position) << " answered \"" << answer << "\"";
                ++answered;
                rules::play(position, legal[random() % legal.size()]);
            }
        }
        EXPECT_GT(answered, 200);
    }

} // namespace
} // namespace corvane::quorix
