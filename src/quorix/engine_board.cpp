// Move clock, game phase and move text of the engine state.
#include "quorix/quorix_engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace corvane::quorix {

QuorixEngine::QuorixEngine() = default;

QuorixEngine::~QuorixEngine() = default;

// A successful resize also clears an earlier out-of-memory message.
void QuorixEngine::setQuorixHash(int units)
{
    diagnostic = table.resize(units) ? nullptr : kOutOfMemory;
}

void QuorixEngine::deleteQuorixHash()
{
    table.release();
}

// The engine is built on the first call and every later call returns the same one, so all callers
// share its state.
QuorixEngine& processEngine()
{
    static QuorixEngine engine;
    return engine;
}

// variantGiveaway is set for losers as well; only variantLosers tells the two apart.
void QuorixEngine::setVariant(Variant v)
{
    variant = v;
    variantGiveaway = v == Variant::giveaway || v == Variant::losers;
    variantLosers = v == Variant::losers;
    variantCrazyhouse = v == Variant::crazyhouse;
    variantAtomic = v == Variant::atomic;
    variantThreeCheck = v == Variant::threeCheck;
    variantChess960 = v == Variant::chess960;
}

void QuorixEngine::applyLimits(const SearchLimits& limits)
{
    depthLimit = limits.depthLimit;
    checkExtendMode = limits.checkExtendMode;
    moveBudget = limits.moveBudget;
    forcedMovePlyLimit = limits.forcedMovePlyLimit;
    useMoveClock = 1;
}

static std::int64_t wallClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The budget is multiplied by ten to get milliseconds: a moveBudget of 500 allows 5000 ms.
void QuorixEngine::startMoveClock()
{
    moveStartMs = wallClockMs();
    searchStartMs = wallClockMs();
    budgetMs = moveBudget * 10;
}

// Only node counts divisible by clockInterval go further, which keeps clock reads rare; the
// interval must not be 0. The observer runs before the time test, so it is also called in
// iteration 1.
void QuorixEngine::clockTest()
{
    if (nodeCount % clockInterval != 0)
        return;
    if (progressObserver)
        progressObserver(*this, progressContext);
    // The clock is never read in iteration 1, so even a zero budget yields a searched move.
    if (iterationDepth >= 2 && useMoveClock == 1 && wallClockMs() > searchStartMs + budgetMs)
        abortFlag.store(1, std::memory_order_relaxed);
}

// The evaluation depends on these phase flags, so entries made before a change would not fit the
// scores that follow. Giveaway and losers keep their table.
void QuorixEngine::updateGamePhase()
{
    const GamePhase before = phase;
    phase = pos.phase();
    if ((phase.endgame != before.endgame || phase.lateEndgame != before.lateEndgame)
        && variantGiveaway == 0)
        table.clear();
}

// Square 1 is written a8 and square 64 h1.
static void writeSquare(char* out, int s)
{
    out[0] = static_cast<char>('a' + column(s));
    out[1] = static_cast<char>('8' - row(s));
}

// The buffer needs five characters. Each call also mirrors the stored squares, so calls must come
// in pairs: bestTo 28 is written d5 and becomes 37, which the next call writes as e4. A drop's
// negative bestFrom is not mirrored.
void QuorixEngine::formatEngineMove(char* buffer)
{
    static constexpr char dropLetters[6] = { ' ', 'P', 'N', 'B', 'R', 'Q' };
    if (bestFrom >= 1) {
        writeSquare(buffer, bestFrom);
    } else {
        int code = -bestFrom;
        buffer[0] = code >= 1 && code <= 5 ? dropLetters[code] : '?';
        buffer[1] = '@';
    }
    writeSquare(buffer + 2, bestTo);
    buffer[4] = 0;
    // The second call writes the point-mirrored text and restores the squares.
    bestTo = 65 - bestTo;
    if (bestFrom >= 1)
        bestFrom = 65 - bestFrom;
}

// Only snapshots with entry 71 equal to 1 are compared, and only by their 64 squares.
bool QuorixEngine::repeatsHistory() const
{
    for (int k = 1; k <= historyCount && k <= kMaxHistory; ++k) {
        if (historyBoards[k][71] != 1)
            continue;
        bool same = true;
        for (int s = 1; s <= 64 && same; ++s)
            same = historyBoards[k][s] == pos.board[s];
        if (same)
            return true;
    }
    return false;
}

// Row `ply` takes this move and then the line below it from row ply + 1, so the deeper row must be
// filled first. At ply 3 of iteration 6, columns 4 to 6 are copied from row 4.
void QuorixEngine::recordPv(int ply, int from, int to)
{
    if (ply >= kPvWidth)
        return;
    plyPvFrom[ply][ply] = from;
    plyPvTo[ply][ply] = to;
    if (ply <= 18 && iterationDepth > ply) {
        int last = std::min(iterationDepth, 19);
        for (int k = ply + 1; k <= last; ++k) {
            plyPvFrom[ply][k] = plyPvFrom[ply + 1][k];
            plyPvTo[ply][k] = plyPvTo[ply + 1][k];
        }
    }
}

} // namespace corvane::quorix
