// The Quorix engine's state and routines in one object: board, variant flags, move clock,
// transposition table, key tables, books and the result of the last search. One search runs at
// a time on an instance and nothing is allocated during it; `processEngine()` is the instance the
// offline game uses, and another instance (an analysis engine) shares nothing with it.
// Only `abortFlag` may be written from another thread while a search runs.
#pragma once

#include "quorix/crazyhouse_hands.h"
#include "quorix/engine_book.h"
#include "quorix/engine_types.h"
#include "quorix/evaluation.h"
#include "quorix/explosion.h"
#include "quorix/hash_table.h"
#include "quorix/make_move.h"
#include "quorix/move_generation.h"
#include "quorix/position.h"
#include "quorix/position_keys.h"
#include "quorix/rays.h"
#include "quorix/search_limits.h"

#include <atomic>
#include <cstdint>

namespace corvane::quorix {

class QuorixEngine {
public:
    QuorixEngine();
    ~QuorixEngine();
    QuorixEngine(const QuorixEngine&) = delete;
    QuorixEngine& operator=(const QuorixEngine&) = delete;

    // ---- Board, flags and request settings ----
    Position pos;
    Variant variant = Variant::chess;
    int variantGiveaway = 0, variantLosers = 0, variantCrazyhouse = 0, variantAtomic = 0;
    int variantThreeCheck = 0, variantChess960 = 0;
    int checkExtendMode = 1;
    int forcedMovePlyLimit = 30;
    int depthLimit = 5;
    int iterationDepth = 0;
    int rootDepth = 0;
    std::atomic<int> abortFlag { 0 };
    int useMoveClock = 1;
    std::int64_t moveBudget = 0, budgetMs = 0, searchStartMs = 0, moveStartMs = 0;
    int clockInterval = 500;
    std::int64_t nodeCount = 0;
    std::int64_t hashHits = 0;
    int deepestPly = 0;
    GamePhase phase;
    int bestFrom = 0, bestTo = 0, bestCastle = 0, promotionPiece = 0;
    EngineOutcome outcome = EngineOutcome::noMove;
    // The last diagnostic line for the system log (the core writes no log itself), or null.
    const char* diagnostic = nullptr;
    static constexpr const char* kOutOfMemory = "!!!# error, out of memory\n";

    // History records: ints 1 to 64 the squares, 65 to 71 the game's castle squares and side flag.
    int historyBoards[kMaxHistory + 1][73] = {};
    int historyCount = 0;

    int recaptureCounts[65] = {};

    // Transposition table; without one the searches run without.
    HashTable table;

    // Results of the last search.
    int lastScore = 0;
    int pvLength = 0;
    int pvFrom[kPvWidth] = {};
    int pvTo[kPvWidth] = {};
    int betterMoveFound = 0;
    int iterBestFrom[kMaxIterations] = {}, iterBestTo[kMaxIterations] = {};
    int iterBestPromotion[kMaxIterations] = {}, iterBestCastle[kMaxIterations] = {};
    int iterBestCount = 0;

    // Tables of the searches.
    int killer1From[kMaxPly + 2] = {}, killer1To[kMaxPly + 2] = {};
    int killer2From[kMaxPly + 2] = {}, killer2To[kMaxPly + 2] = {};
    int captureSquare[kMaxPly + 2] = {};
    int plyPvFrom[kMaxPly + 2][kPvWidth] = {};
    int plyPvTo[kMaxPly + 2][kPvWidth] = {};
    int rootScores[kMaxIterations][kMaxMoves] = {};
    int lastRootScore = 0;
    int rootMoveCount = 0;
    int rootHadNoMove = 0;
    MoveList plyMoves[kMaxPly + 2];

    // Position-key tables, drawn afresh at every search start.
    KeyTables keys;
    // When non-zero, the key tables are drawn from this seed instead of the clock (benchmarks
    // and tests want repeatable node counts).
    std::uint64_t keySeedOverride = 0;

    // Called every clockInterval nodes, in every iteration, on the searching thread: a small
    // progress hook (it may call abortSearch).
    using ProgressObserver = void (*)(QuorixEngine& engine, void* context);
    ProgressObserver progressObserver = nullptr;
    void* progressContext = nullptr;

    // Opening books (built once by the instance that plays the offline game).
    EngineBooks books;

    // ---- Request set-up ----
    void setVariant(Variant v);
    void applyLimits(const SearchLimits& limits);

    // ---- Board, clock and move text ----
    void startMoveClock();
    void clockTest();
    void updateGamePhase();
    void formatEngineMove(char* buffer);

    // ---- Driver ----
    int findEngineMove(const GameArrays& game, char* buffer);
    void abortSearch() { abortFlag.store(1, std::memory_order_relaxed); }
    bool aborted() const { return abortFlag.load(std::memory_order_relaxed) != 0; }

    // ---- Transposition table ----
    void setQuorixHash(int units);
    void deleteQuorixHash();

    // ---- Main search ----
    int searchMain(int alpha, int beta, int depth, int ply, const int marks[65], std::uint64_t key,
        int inCheck, int epFlag, int nullFlag, const int eHand[32], const int oHand[32],
        const int ePawns[17], const int oPawns[17]);
    int quiesceMain(int alpha, int beta, int level, int ply, const int marks[65], std::uint64_t key,
        int noProbe, int eHand[32], int oHand[32], int ePawns[17], int oPawns[17]);
    int pickNextMoveMain(MoveList& list, int ply, int i);
    // Moves the best capture or killer among entries i to count into entry i, scored by victim
    // and mover codes; 0 when none of them is scored.
    int pickByVictim(MoveList& list, int ply, int i, const int* recaptureCounts);
    int pickNextMoveHouse(MoveList& list, int ply, int i);
    void storeKillerMove(int ply, int from, int to);
    int staticExchange(int square, int guard = 0);

    // ---- Giveaway and losers ----
    int searchGiveaway(int alpha, int beta, int depth, int ply, std::uint64_t key,
        const int marks[65], int epFlag);
    int selectNextCapture(MoveList& list, int i) const;
    void orderPreviousBestFirstGiveaway(MoveList& list);
    std::uint64_t updateHashKeyGiveaway(std::uint64_t key, int from, int to, int captured,
        const MakeRecord& rec, int epBefore, int epAfter) const;
    int scoreGiveawayLeaf(int alpha, int beta, int ply, const int marks[65]);
    int pickGiveawayRootMove(MoveList& list, int aborted, int abortIndex, int depth);
    bool losersMoveIsLegal(int ply, int from, int to) const;
    MoveList scratchMoves;

    // ---- Atomic ----
    int searchAtomic(int alpha, int beta, int depth, int ply, const int marks[65], int counts[65],
        std::uint64_t key, int inCheck, int extended, int epFlag, int inNull);
    int quiesceAtomic(int alpha, int beta, int level, int ply, const int marks[65], int counts[65],
        std::uint64_t key, int inNull, int epFlag);
    int orderBestCaptureNext(MoveList& list, int ply, int i, const int counts[65]);
    int isQuietThreatToKing(int from, int to, int captured, int standPat) const;

    // ---- Shared generators, attack test and root choice ----
    void orderHashMoveFirst(std::uint64_t key, MoveList& list, int& found) const;
    void orderPreviousBestFirst(MoveList& list);
    int pickRootMove(MoveList& list, int aborted, int abortIndex, int depth);

    // Copies row ply + 1 of the principal-variation table behind the move at [ply][ply].
    void recordPv(int ply, int from, int to);
    bool repeatsHistory() const;

private:
    int runIterations(char* buffer);
};

// The instance the offline game drives.
QuorixEngine& processEngine();

} // namespace corvane::quorix
