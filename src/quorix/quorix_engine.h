// The Quorix engine as its users see it: each user (the offline game, an analysis engine) owns an
// instance with its own position, variant, level, transposition table and search, so instances
// share nothing but the read-only opening books and may search at once on different threads.
// One search runs at a time on an instance; a stop may be sent from any thread, addressed to a
// search by the ticket it was given before it started (search_ticket.h).
// The engine plays the side to move of the position it is given, in engine squares (see
// engine_move.h for turning its moves into real squares and texts).
#pragma once

#include "quorix/book_move.h"
#include "quorix/engine_book.h"
#include "quorix/engine_move.h"
#include "quorix/engine_types.h"
#include "quorix/game_history.h"
#include "quorix/hash_table.h"
#include "quorix/position.h"
#include "quorix/search_limits.h"
#include "quorix/search_result.h"
#include "quorix/search_ticket.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace corvane::quorix {

class Search;

class QuorixEngine {
public:
    // `books` may be null: the engine then has no book moves.
    explicit QuorixEngine(std::shared_ptr<const EngineBooks> books = nullptr);
    ~QuorixEngine();
    QuorixEngine(const QuorixEngine&) = delete;
    QuorixEngine& operator=(const QuorixEngine&) = delete;

    // The variant and the ways the user's rules differ from it (none by default).
    void setVariant(Variant variant, RuleOptions options = {});
    Variant variant() const { return variant_; }
    // The level of the offline game, which gives search() its limits.
    void setLevel(const LevelRequest& level) { level_ = level; }

    // A transposition table of 131,072 slots per unit, empty; false for a size outside 1 to 4096
    // units or when the memory cannot be had (the searches then run without one). An engine
    // starts without a table.
    bool setHashSize(int units);
    void releaseHashTable();
    void clearHashTable();
    // When non-zero, position keys and book choices are drawn from this seed instead of the
    // clock, so that searches and book moves repeat exactly.
    void setSeed(std::uint64_t seed) { seed_ = seed; }

    void setPosition(const GamePosition& position);
    // A FEN text read as a position of the engine's variant (set that first), for the engine's
    // tests and benchmark: the engine plays the side to move; false (and the position unchanged)
    // for a bad text.
    bool setPosition(std::string_view fen);
    // The game so far, for the repetition test of root moves.
    void setHistory(GameHistory history);
    bool engineIsWhite() const { return root_.engineIsWhite != 0; }

    // The book move after the game's plies (from the start position), or none.
    std::optional<EngineMove> bookMove(std::span<const BookPly> history);

    // Numbers a search before it runs; any thread.
    SearchTicket reserveSearch();
    // A search with the level's limits, or with the given ones; without a ticket it takes a new
    // one as it starts. Against the clock (limits not infinite) a single legal move is answered
    // at once, without a search.
    SearchResult search(const ProgressCallback& progress = {});
    SearchResult search(const SearchLimits& limits, const ProgressCallback& progress = {});
    SearchResult search(SearchTicket ticket, const ProgressCallback& progress = {});
    SearchResult search(
        SearchTicket ticket, const SearchLimits& limits, const ProgressCallback& progress = {});
    // Ends the search with this ticket (and any numbered before it) whether it is still to
    // start, running or over; a search numbered later runs on. Any thread.
    void stop(SearchTicket ticket);
    // Ends the running search and every one numbered so far. Any thread.
    void stop();
    // Whether a stop has reached the search with this ticket. Any thread.
    bool stopped(SearchTicket ticket) const;

private:
    std::uint64_t drawSeed() const;

    std::shared_ptr<const EngineBooks> books_;
    Variant variant_ = Variant::chess;
    RuleOptions options_;
    LevelRequest level_;
    std::uint64_t seed_ = 0;
    Position root_;
    GameHistory history_;
    HashTable table_;
    std::unique_ptr<Search> search_;
};

} // namespace corvane::quorix
