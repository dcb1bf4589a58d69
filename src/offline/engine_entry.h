// The offline game's door to the Quorix engine: hands a copy of the game to an engine of its
// own (variant, level, position, history, castle squares), tries the game's own book (normal
// chess) and then the engine's books, else searches, and answers with an explicit status and
// the move as the core's legal move of the game's position. The engine numbers squares its own
// way; its adapter (quorix/rules_adapter.h) turns its move into the core's. A reply changes no
// game: applyEngineReply appends it, on the thread that owns the game, after checking that the
// game has not moved on and that the move is legal there.
#pragma once

#include "offline/uniform_random.h"

#include "quorix/quorix_engine.h"
#include "rules/move.h"
#include "rules/position.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace corvane::offline {

class OfflineGame;

struct EngineReply {
    enum class Status { move, resign, noMove };
    Status status = Status::noMove;
    // The move, legal in the position the reply was computed for; none unless status is move.
    std::optional<rules::Move> move;
    // Chosen from a book (the game's or the engine's) rather than by a search.
    bool fromBook = false;
    // The engine's books had nothing for this game: they are not asked again in it.
    bool outOfBook = false;
    // A new transposition table was made for this game.
    bool hashTableMade = false;
    // The principal variation, legal moves one after another from the position the reply was
    // computed for, and "Depth: d, Score: s, n secs ".
    std::vector<rules::Move> thinkingMoves;
    std::string thinkingScore;
    // The game's generation the reply was computed for.
    std::uint64_t generation = 0;
};

// The search's principal variation as the core's legal moves played one after another from
// `position`, the one the search was handed (the engine playing its side to move), up to the
// first one not legal where it stands. The search keeps no promotion piece in its variation: the
// first move takes that of `played`, the move the search chose, when both name the same squares;
// any later promotion is a queen's.
std::vector<rules::Move> thinkingMovesOf(const quorix::SearchProgress& progress,
    const rules::Position& position, const std::optional<rules::Move>& played);

// The engine is far ahead in material (more than 9, or the human has 5 or less and the engine
// more): the lowest chess levels then search one ply deeper.
bool endGamesExtend(const OfflineGame& game);

class EngineEntry {
public:
    // `books` are the engine's nine books, shared read-only; null plays without them.
    explicit EngineEntry(
        std::shared_ptr<const quorix::EngineBooks> books, UniformRandom random = systemRandom());

    // Numbers a computation before it starts, so that a stop reaches it even while it waits;
    // any thread.
    quorix::SearchTicket reserveMove();
    // Computes the computer's reply in `game` (a copy owned by the caller) at `level`, as the
    // computation with `ticket` (without one it takes a new one). Any thread; one computation at
    // a time per entry (a second one waits for the first).
    EngineReply computeMove(const OfflineGame& game, int level);
    EngineReply computeMove(const OfflineGame& game, int level, quorix::SearchTicket ticket);
    // Ends the computation with this ticket early, whether it waits, runs or is over (then
    // nothing): a running search answers with the best move found so far, one still to start
    // runs no iteration. A later computation runs on. Any thread.
    void stop(quorix::SearchTicket ticket);
    // Frees the transposition table (the game asks for a new one with resetQuorixHash).
    void releaseHashTable();
    // Repeatable searches and book choices (tests and benchmarks).
    void setSeed(std::uint64_t seed);

private:
    std::mutex searching_;
    quorix::QuorixEngine engine_;
    UniformRandom random_;

    bool tryEngineBook(OfflineGame& game, EngineReply& reply);
};

enum class AppliedReply { appended, resigned, stale, refused };

// Appends an engine reply to the game it was computed for: a move that is legal in the shown
// position is appended (the thinking texts are the play loop's to write); a resignation ends the
// game with the human's win (PlayerWins) and appends nothing. A reply for an earlier generation of
// the game, a missing move or an illegal one changes nothing.
AppliedReply applyEngineReply(OfflineGame& game, const EngineReply& reply);

} // namespace corvane::offline
