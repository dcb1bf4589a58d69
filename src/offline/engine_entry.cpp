/*
 * Turns a game into one engine reply and later applies that reply to the game. computeMove works
 * on its own copy and tries the game's books, then the engine's book, then a search. What the real
 * game must learn therefore travels in the reply, stamped with the generation it was computed for,
 * and applyEngineReply writes it back. The searching_ lock keeps computations, reseeding and
 * releasing the table apart, while reserving and stopping go without it.
 */
#include "offline/engine_entry.h"

#include "offline/offline_books.h"
#include "offline/offline_game.h"
#include "offline/result_decision.h"

#include "quorix/rules_adapter.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"

#include "platform/localized.h"

#include <chrono>

namespace corvane::offline {

namespace {

    // The positions after plies 1 to moveTop, for the engine's repetition test.
    quorix::GameHistory gameHistory(const OfflineGame& game)
    {
        quorix::GameHistory history;
        const auto& records = game.records();
        // Record 0 is the start and is left out; with moveTop 3 and six records, records 1, 2 and
        // 3 are added.
        for (std::size_t k = 1; k < records.size() && k <= static_cast<std::size_t>(game.moveTop());
             ++k)
            history.add(quorix::historyRecordOf(records[k], !game.playerWhite));
        return history;
    }

    // The game's plies as real board indexes, for the engine's books; none when a ply is not a
    // board move (drops and Chess960 castles are not in the books).
    std::optional<std::vector<quorix::BookPly>> bookHistory(const OfflineGame& game)
    {
        std::vector<quorix::BookPly> plies;
        for (const rules::Move& ply : game.plies()) {
            if (ply.isDrop() || (ply.isCastle() && game.variant == Variant::Chess960))
                return std::nullopt;
            plies.push_back({ ply.from, ply.to });
        }
        return plies;
    }

    std::string thinkingScoreOf(const quorix::SearchProgress& progress, long long seconds)
    {
        return platform::localized("Depth: ") + std::to_string(progress.pvLength)
            + platform::localized(", Score: ") + std::to_string(progress.score) + ", "
            + std::to_string(seconds) + " secs ";
    }

    int materialOf(const Board& board, bool white)
    {
        const auto sums = rules::materialCount(board);
        return white ? sums[0] : sums[1];
    }

} // namespace

std::vector<rules::Move> thinkingMovesOf(const quorix::SearchProgress& progress,
    const rules::Position& position, const std::optional<rules::Move>& played)
{
    // The search numbers squares from its own side, the side to move here, for every move of
    // the line.
    const bool engineIsWhite = position.whiteToMove;
    // Each move is checked against the position its predecessors lead to, so this copy is played
    // forward along the line.
    rules::Position shown = position;
    std::vector<rules::Move> moves;
    const int length = std::min(progress.pvLength, quorix::kPvWidth - 1);
    for (int i = 0; i < length; ++i) {
        auto named = quorix::namedMoveOf(progress.pv[i], engineIsWhite);
        if (!named)
            break;
        // When the squares agree, the line opens with the very move of the reply rather than one
        // rebuilt from the search's numbers.
        if (i == 0 && played && played->from == named->from && played->to == named->to)
            named = played;
        // The first move that is not legal ends the line, and those before it are kept.
        const auto move = rules::legalMoveNamed(shown, *named, OfflineGame::ruleOptions());
        if (!move)
            break;
        moves.push_back(*move);
        rules::play(shown, *move);
    }
    return moves;
}

bool endGamesExtend(const OfflineGame& game)
{
    const int engine = materialOf(game.position().board, !game.playerWhite);
    const int human = materialOf(game.position().board, game.playerWhite);
    // 15 against 5 passes on the lead of 10, and 7 against 5 because the human has at most 5; 14
    // against 6 fails both tests.
    return engine - human > 9 || (human <= 5 && engine > human);
}

EngineEntry::EngineEntry(std::shared_ptr<const quorix::EngineBooks> books, UniformRandom random)
    : engine_(std::move(books))
    , random_(std::move(random))
{
}

quorix::SearchTicket EngineEntry::reserveMove()
{
    // No lock is taken, so a caller can get a ticket while another computation is still running.
    return engine_.reserveSearch();
}

void EngineEntry::stop(quorix::SearchTicket ticket)
{
    // computeMove holds the lock for its whole run, so waiting for it here would let the search
    // finish before it could be stopped.
    engine_.stop(ticket);
}

void EngineEntry::releaseHashTable()
{
    // This waits for a running computation, so the table is not released under a search; the
    // caller may be held up that long.
    const std::lock_guard lock(searching_);
    engine_.releaseHashTable();
}

void EngineEntry::setSeed(std::uint64_t seed)
{
    const std::lock_guard lock(searching_);
    engine_.setSeed(seed);
}

bool EngineEntry::tryEngineBook(OfflineGame& game, EngineReply& reply)
{
    const int limit = game.variant == Variant::Crazyhouse ? 3 : 19;
    // These exits leave outOfBook unset in the reply. A game that is merely past the limit, at
    // moveTop 20 or 4 in Crazyhouse, is not marked for good.
    if (game.variant == Variant::Chess960 || game.outOfBook || game.moveTop() > limit)
        return false;
    const auto history = bookHistory(game);
    const auto move = history ? engine_.bookMove(*history) : std::nullopt;
    if (move) {
        // A book move that does not translate into a move of this position counts as no book move.
        reply.move = quorix::ruleMoveOf(*move, game.position(), OfflineGame::ruleOptions());
        if (reply.move)
            return true;
    }
    // Once applied to the game, this spares later moves the lookup.
    reply.outOfBook = true;
    return false;
}

EngineReply EngineEntry::computeMove(const OfflineGame& game, int level)
{
    // The ticket is reserved before the lock is taken, and the caller never sees it, so it cannot
    // address a stop to this computation.
    return computeMove(game, level, reserveMove());
}

EngineReply EngineEntry::computeMove(
    const OfflineGame& original, int level, quorix::SearchTicket ticket)
{
    const std::lock_guard lock(searching_);
    // The clock starts once the lock is held, so time spent waiting for another computation is not
    // in the reported seconds.
    const auto started = std::chrono::steady_clock::now();
    OfflineGame game = original;
    EngineReply reply;
    reply.generation = game.generation();
    reply.status = EngineReply::Status::move;
    // Both book returns below rely on this value; it is cleared just before the search.
    reply.fromBook = true;
    if (game.variant == Variant::Chess && game.books()) {
        reply.move = bookMoveForComputer(*game.books(), game, random_);
        if (reply.move)
            return reply;
    }
    // A computation stopped before it starts does not wait for a new table; the next one makes
    // it.
    if (game.resetQuorixHash && !engine_.stopped(ticket)) {
        engine_.setHashSize(level < 5 ? 1 : game.userHashMultiple);
        // The flag in the copy is of no use to the caller, so the reply reports the new table. If
        // the reply is discarded, the game keeps its request and the next computation makes a
        // table again.
        reply.hashTableMade = true;
    }
    engine_.setVariant(
        quorix::engineVariant(game.variant), quorix::engineRuleOptions(OfflineGame::ruleOptions()));
    // A negative move count is raised to 0 before the engine gets it.
    engine_.setLevel({ level, OfflineGame::maxDifficulties, game.timeControl,
        std::max(game.timeControlMoves, 0), endGamesExtend(game) });
    engine_.setPosition(quorix::gamePositionOf(game.position()));
    // A failed lookup may have set outOfBook, and that stays in the reply the search fills in.
    if (tryEngineBook(game, reply))
        return reply;
    reply.fromBook = false;
    engine_.setHistory(gameHistory(game));
    const quorix::SearchResult result = engine_.search(ticket);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::steady_clock::now() - started)
                             .count();
    reply.thinkingScore = thinkingScoreOf(result.last, seconds);
    if (result.outcome == quorix::EngineOutcome::move)
        reply.move = quorix::ruleMoveOf(result.move, game.position(), OfflineGame::ruleOptions());
    // The line is also built when the engine resigns or has no move; reply.move is then empty and
    // nothing replaces the first move.
    reply.thinkingMoves = thinkingMovesOf(result.last, game.position(), reply.move);
    switch (result.outcome) {
    case quorix::EngineOutcome::resign:
        reply.status = EngineReply::Status::resign;
        return reply;
    case quorix::EngineOutcome::noMove:
        reply.status = EngineReply::Status::noMove;
        return reply;
    case quorix::EngineOutcome::move:
        break;
    }
    // A search move that could not be translated turns into noMove, so the status move always
    // comes with a move.
    if (!reply.move)
        reply.status = EngineReply::Status::noMove;
    return reply;
}

AppliedReply applyEngineReply(OfflineGame& game, const EngineReply& reply)
{
    // This test comes before any write, so a stale reply changes nothing in the game.
    if (reply.generation != game.generation())
        return AppliedReply::stale;
    // Both flags are carried over before the status is looked at, since they hold even when the
    // engine resigned or found no move.
    if (reply.hashTableMade)
        game.resetQuorixHash = false;
    if (reply.outOfBook)
        game.outOfBook = true;
    switch (reply.status) {
    case EngineReply::Status::resign:
        finishGame(game, GameResult::PlayerWins);
        return AppliedReply::resigned;
    case EngineReply::Status::noMove:
        return AppliedReply::refused;
    case EngineReply::Status::move:
        break;
    }
    // An empty move never reaches appendPly, and a ply that the game turns down is reported as
    // refused.
    return reply.move && game.appendPly(*reply.move) ? AppliedReply::appended
                                                     : AppliedReply::refused;
}

} // namespace corvane::offline
