// The search driver: prepares the search state for one search, plays a single legal move at
// once, runs iterative deepening over the variant's search, watches the abort flag, the ticket
// and the clock, reports every iteration that counts, decides resignation and supplies the
// default promotion.
#include "quorix/search.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace corvane::quorix {

namespace {

    constexpr const char* kOutOfMemory = "!!!# error, out of memory\n";

    std::int64_t wallClockMs()
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

} // namespace

Search::Search(HashTable& table)
    : table(table)
{
}

void Search::setNodeObserver(NodeObserver observer, void* context, int interval)
{
    nodeObserver = observer;
    nodeObserverContext = context;
    clockInterval = interval >= 1 ? interval : 500;
}

SearchResult Search::run(const Position& root, Variant variant, const SearchLimits& limits,
    const GameHistory& gameHistory, std::uint64_t keySeed, const ProgressCallback& progress,
    SearchTicket ticket, RuleOptions options)
{
    runningTicket = ticket.number != 0 ? ticket : tickets.next();
    // The request.
    depthLimit = std::clamp(limits.depthLimit, 1, kMaxDepthLimit);
    checkExtendMode = limits.checkExtendMode;
    moveBudget = limits.moveBudget;
    forcedMovePlyLimit = limits.forcedMovePlyLimit;
    useMoveClock = limits.infinite ? 0 : 1;
    history = &gameHistory;

    // Set-up.
    SearchResult out;
    out.diagnostic = table.allocated() ? nullptr : kOutOfMemory;
    // Stopped before it started: no iteration.
    if (tickets.stopped(runningTicket))
        return out;
    keys.fill(keySeed);
    std::memset(recaptureCounts, 0, sizeof recaptureCounts);
    pos = root;
    phase = GamePhase {};
    abortFlag.store(0, std::memory_order_relaxed);
    updateGamePhase(variant == Variant::giveaway || variant == Variant::losers);
    if (variant == Variant::crazyhouse)
        table.clear();
    nodeCount = 0;
    startMoveClock();
    bestCastle = promotionPiece = iterBestCount = 0;
    lastIteration = SearchProgress {};
    pos.engineCastled = pos.opponentCastled = 0;
    std::memset(killer1From, 0, sizeof killer1From);
    std::memset(killer1To, 0, sizeof killer1To);
    std::memset(killer2From, 0, sizeof killer2From);
    std::memset(killer2To, 0, sizeof killer2To);
    // The variant and its rules are chosen here, once: every search function below is compiled
    // for them.
    withVariant(variant, [&](auto v) {
        constexpr Variant V = decltype(v)::value;
        if constexpr (V == Variant::atomic) {
            if (options.atomicWithoutCheck) {
                runIterations<V, true>(progress, out);
                return;
            }
        }
        runIterations<V, false>(progress, out);
    });
    return out;
}

template <Variant V, bool WithoutCheck>
void Search::runIterations(const ProgressCallback& progress, SearchResult& out)
{
    constexpr bool kAtomic = V == Variant::atomic;
    constexpr bool kGiveawayFamily = V == Variant::giveaway || V == Variant::losers;
    constexpr bool kHouse = V == Variant::crazyhouse;
    constexpr bool kThreeCheck = V == Variant::threeCheck;
    std::uint64_t rootKey;
    if constexpr (kAtomic)
        rootKey = computeKeyAtomic(keys, pos);
    else if constexpr (kHouse)
        rootKey = computeKeyHouse(
            keys, pos, 0, pos.engineHand, pos.opponentHand, pos.enginePawns, pos.opponentPawns);
    else
        rootKey = computeKey(keys, pos, 0, V);
    betterMoveFound = 0;
    iterationDepth = 1;
    rootHadNoMove = 0;

    // Three-check after the opponent's third check, atomic without the engine's king: lost
    // whatever a search finds.
    bool lost = false;
    if constexpr (kThreeCheck)
        lost = pos.opponentChecks == 3;
    else if constexpr (kAtomic)
        lost = pos.findPiece(6) == 0;
    // Against the clock a forced move is not worth the time.
    const bool onlyMove = useMoveClock == 1 && depthLimit > 1 && !lost && !aborted()
        && chooseOnlyLegalMove<V, WithoutCheck>();

    int result = 999;
    bool ran = false, resign = false;
    if (depthLimit > 1 && !aborted() && !onlyMove) {
        do {
            rootDepth = iterationDepth;
            captureSquare[0] = 0;
            bestCastle = 0;
            if constexpr (kAtomic)
                result = searchAtomic<WithoutCheck>(-10000, 10000, iterationDepth, 1,
                    pos.enPassantMarks, recaptureCounts, rootKey, 0, 0, 0, 0);
            else if constexpr (kGiveawayFamily)
                result = searchGiveaway<V == Variant::losers>(
                    -15000, 15000, iterationDepth, 1, rootKey, pos.enPassantMarks, 0);
            else
                result = searchMain<V>(-30000, 30000, iterationDepth, 1, pos.enPassantMarks,
                    rootKey, 0, 0, 0, pos.engineHand, pos.opponentHand, pos.enginePawns,
                    pos.opponentPawns);
            ran = true;
            // An aborted iteration counts only when the root choice found a better move in it.
            if (!aborted() || betterMoveFound)
                reportIteration(result, progress);
            if (iterBestCount < kMaxIterations - 1) {
                ++iterBestCount;
                iterBestFrom[iterBestCount] = bestFrom;
                iterBestTo[iterBestCount] = bestTo;
                iterBestCastle[iterBestCount] = V == Variant::chess960 ? bestCastle : 0;
                iterBestPromotion[iterBestCount]
                    = !kHouse && bestFrom >= 1 && pos.board[bestFrom] == 1 && bestTo >= 57
                    ? promotionPiece
                    : 0;
            }
            if constexpr (kThreeCheck || kAtomic) {
                resign = lost;
            } else if constexpr (!kGiveawayFamily) {
                if (iterationDepth >= 3 && result == -15000)
                    resign = true;
            }
            ++iterationDepth;
        } while (iterationDepth < depthLimit && !aborted());
    }

    // Finish.
    abortFlag.store(0, std::memory_order_relaxed);
    out.score = result;
    out.nodes = nodeCount;
    out.last = lastIteration;
    const bool noMove
        = (!ran && !onlyMove) || rootHadNoMove || (kGiveawayFamily && bestFrom == 0 && bestTo == 0);
    if (noMove) {
        // Nothing legal to play: checkmated in the king-capture variants, else no move.
        out.outcome = EngineOutcome::noMove;
        if constexpr (!kAtomic && !kGiveawayFamily) {
            if (ran && rootHadNoMove && pos.isKingAttacked(pos.findPiece(6))) {
                out.outcome = EngineOutcome::resign;
                out.move = kResignMove;
            }
        }
        return;
    }
    if (resign) {
        out.outcome = EngineOutcome::resign;
        out.move = kResignMove;
        return;
    }
    if (bestFrom >= 1 && promotionPiece == 0 && pos.board[bestFrom] == 1 && bestTo >= 57)
        promotionPiece = 5;
    out.outcome = EngineOutcome::move;
    out.move = EngineMove { bestFrom, bestTo, bestCastle, promotionPiece };
}

void Search::reportIteration(int score, const ProgressCallback& progress)
{
    SearchProgress& p = lastIteration;
    p.depth = iterationDepth;
    p.score = score;
    p.elapsedMs = wallClockMs() - searchStartMs;
    p.nodes = nodeCount;
    p.pvLength = 0;
    // Entries the iteration did not reach hold no move (to-square 0).
    for (int k = 1; k <= iterationDepth && k < kPvWidth && plyPvTo[1][k] != 0; ++k)
        p.pv[p.pvLength++] = EngineMove { plyPvFrom[1][k], plyPvTo[1][k] };
    if (progress)
        progress(p);
}

void Search::startMoveClock()
{
    searchStartMs = wallClockMs();
    budgetMs = moveBudget * 10;
}

void Search::clockTest()
{
    if (nodeCount % clockInterval != 0)
        return;
    if (nodeObserver)
        nodeObserver(*this, nodeObserverContext);
    // Read in every iteration: the first one can be the longest (giveaway's forced captures keep
    // their depth), and no search may outlive its budget by more than clockInterval nodes.
    if (useMoveClock == 1 && wallClockMs() > searchStartMs + budgetMs)
        abortFlag.store(1, std::memory_order_relaxed);
}

void Search::updateGamePhase(bool giveawayFamily)
{
    const GamePhase before = phase;
    phase = pos.phase();
    // Scores stored under the other phase's evaluation would mislead the new search.
    if ((phase.endgame != before.endgame || phase.lateEndgame != before.lateEndgame)
        && !giveawayFamily)
        table.clear();
}

} // namespace corvane::quorix
