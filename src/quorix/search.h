// One engine's search: iterative deepening over the variant's alpha-beta search (the main search
// for normal chess, Chess960, crazyhouse and three-check; atomic; giveaway and losers), with the
// per-search state they share: the working position, key tables, killers, principal-variation
// table, root scores and per-iteration records. Everything is sized in advance, so a search
// allocates nothing. One search runs at a time on an instance; a stop may come from any thread,
// addressed to a search by its ticket.
#pragma once

#include "quorix/engine_types.h"
#include "quorix/evaluation.h"
#include "quorix/game_history.h"
#include "quorix/hash_table.h"
#include "quorix/make_move.h"
#include "quorix/position.h"
#include "quorix/position_keys.h"
#include "quorix/search_limits.h"
#include "quorix/search_result.h"
#include "quorix/search_ticket.h"

#include <atomic>
#include <cstdint>

namespace corvane::quorix {

class Search {
public:
    // Called every clockInterval nodes on the searching thread, in every iteration; it may call
    // stop(), which cuts the search at a chosen point (the tests use it).
    using NodeObserver = void (*)(Search& search, void* context);

    explicit Search(HashTable& table);
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    // Searches `root` (the engine to move) with key tables drawn from `keySeed`, as the search
    // with `ticket` (without one it takes a new ticket as it starts), by the variant's rules as
    // `options` change them. A search whose ticket was stopped before it started runs no
    // iteration. Against the clock (limits not infinite) a single legal move is played at once,
    // without a search.
    SearchResult run(const Position& root, Variant variant, const SearchLimits& limits,
        const GameHistory& history, std::uint64_t keySeed, const ProgressCallback& progress,
        SearchTicket ticket = {}, RuleOptions options = {});
    // Any thread: see search_ticket.h.
    SearchTicket reserveTicket() { return tickets.next(); }
    void stop(SearchTicket ticket) { tickets.stop(ticket); }
    void stopAll() { tickets.stopAll(); }
    bool stopped(SearchTicket ticket) const { return tickets.stopped(ticket); }
    // Stops the running search (from the node observer).
    void stop() { abortFlag.store(1, std::memory_order_relaxed); }
    void setNodeObserver(NodeObserver observer, void* context, int interval);

private:
    // ---- Driver ----
    // WithoutCheck: atomic as the offline game plays it (RuleOptions::atomicWithoutCheck).
    template <Variant V, bool WithoutCheck>
    void runIterations(const ProgressCallback& progress, SearchResult& out);
    void reportIteration(int score, const ProgressCallback& progress);
    void startMoveClock();
    void clockTest();
    void updateGamePhase(bool giveawayFamily);
    bool aborted() const
    {
        return abortFlag.load(std::memory_order_relaxed) != 0 || tickets.stopped(runningTicket);
    }

    // ---- Main search (V: chess, Chess960, crazyhouse or three-check) ----
    template <Variant V>
    int searchMain(int alpha, int beta, int depth, int ply, const int marks[65], std::uint64_t key,
        int inCheck, int epFlag, int nullFlag, const int eHand[32], const int oHand[32],
        const int ePawns[17], const int oPawns[17]);
    template <Variant V>
    int quiesceMain(int alpha, int beta, int level, int ply, const int marks[65], std::uint64_t key,
        int noProbe, int eHand[32], int oHand[32], int ePawns[17], int oPawns[17]);
    int pickNextMoveMain(MoveList& list, int ply, int i);
    // Moves the best capture or killer among entries i to count into entry i, scored by victim
    // and mover codes; 0 when none of them is scored.
    int pickByVictim(MoveList& list, int ply, int i, const int* recaptureCounts);
    int pickNextMoveHouse(MoveList& list, int ply, int i);
    void storeKillerMove(int ply, int from, int to);

    // ---- Giveaway and losers ----
    template <bool Losers>
    int searchGiveaway(int alpha, int beta, int depth, int ply, std::uint64_t key,
        const int marks[65], int epFlag);
    int selectNextCapture(MoveList& list, int i) const;
    void orderPreviousBestFirstGiveaway(MoveList& list);
    template <bool Losers> int scoreGiveawayLeaf(int alpha, int beta, int ply, const int marks[65]);
    int pickGiveawayRootMove(MoveList& list, int aborted, int abortIndex, int depth);

    // ---- Atomic (WithoutCheck: RuleOptions::atomicWithoutCheck) ----
    template <bool WithoutCheck>
    int searchAtomic(int alpha, int beta, int depth, int ply, const int marks[65], int counts[65],
        std::uint64_t key, int inCheck, int extended, int epFlag, int inNull);
    template <bool WithoutCheck>
    int quiesceAtomic(int alpha, int beta, int level, int ply, const int marks[65], int counts[65],
        std::uint64_t key, int inNull, int epFlag);
    int orderBestCaptureNext(MoveList& list, int ply, int i, const int counts[65]);
    int isQuietThreatToKing(int from, int to, int captured, int standPat) const;

    // ---- Orderings and root choice shared by the main and atomic searches ----
    template <bool Chess960>
    void orderHashMoveFirst(std::uint64_t key, MoveList& list, int& found) const;
    void orderPreviousBestFirst(MoveList& list);
    int pickRootMove(MoveList& list, int aborted, int abortIndex, int depth);

    // Drops the root moves after which the engine's king could be taken (by atomic rules in
    // atomic).
    void keepLegalRootMoves(MoveList& list);
    void keepLegalAtomicRootMoves(MoveList& list);
    // When the engine has exactly one legal move (captures being compulsory in giveaway and
    // losers, every move the men can make in atomic without check), chooses it as the search's
    // move and answers true.
    template <Variant V, bool WithoutCheck = false> bool chooseOnlyLegalMove();
    // Copies row ply + 1 of the principal-variation table behind the move at [ply][ply].
    void recordPv(int ply, int from, int to);
    bool repeatsHistory() const;

    // ---- Request ----
    HashTable& table;
    const GameHistory* history = nullptr;
    int checkExtendMode = 1;
    int forcedMovePlyLimit = 30;
    int depthLimit = 5;
    int useMoveClock = 1;

    // ---- Position, keys and phase of the running search ----
    Position pos;
    KeyTables keys;
    GamePhase phase;
    int recaptureCounts[65] = {};

    // ---- Clock and abort ----
    std::atomic<int> abortFlag { 0 };
    SearchTickets tickets;
    SearchTicket runningTicket;
    std::int64_t moveBudget = 0, budgetMs = 0, searchStartMs = 0;
    int clockInterval = 500;
    std::int64_t nodeCount = 0;
    NodeObserver nodeObserver = nullptr;
    void* nodeObserverContext = nullptr;

    // ---- Iterations and their results ----
    int iterationDepth = 0;
    int rootDepth = 0;
    int bestFrom = 0, bestTo = 0, bestCastle = 0, promotionPiece = 0;
    SearchProgress lastIteration;
    int betterMoveFound = 0;
    int iterBestFrom[kMaxIterations] = {}, iterBestTo[kMaxIterations] = {};
    int iterBestPromotion[kMaxIterations] = {}, iterBestCastle[kMaxIterations] = {};
    int iterBestCount = 0;

    // ---- Per-ply tables ----
    int killer1From[kMaxPly + 2] = {}, killer1To[kMaxPly + 2] = {};
    int killer2From[kMaxPly + 2] = {}, killer2To[kMaxPly + 2] = {};
    int captureSquare[kMaxPly + 2] = {};
    int plyPvFrom[kMaxPly + 2][kPvWidth] = {};
    int plyPvTo[kMaxPly + 2][kPvWidth] = {};
    int rootScores[kMaxIterations][kMaxMoves] = {};
    int lastRootScore = 0;
    int rootHadNoMove = 0;
    MoveList plyMoves[kMaxPly + 2];
    MoveList scratchMoves;
};

} // namespace corvane::quorix
