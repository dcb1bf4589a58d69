// Board loading, move clock, game phase and move text of the engine state.
#include "quorix/quorix_engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace corvane::quorix {

QuorixEngine::QuorixEngine() = default;

QuorixEngine::~QuorixEngine()
{
    deleteQuorixHash();
}

QuorixEngine& processEngine()
{
    static QuorixEngine engine;
    return engine;
}

void QuorixEngine::setVariant(Variant v)
{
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

void QuorixEngine::setCastleSquares(const int castleRights[6])
{
    // castleRights: k1w, r1w, r2w, k1b, r1b, r2b as display indexes, -1 when lost.
    if (engineIsWhite) {
        k1c = castleRights[0] + 1, r1c = castleRights[1] + 1, r2c = castleRights[2] + 1;
        k1p = castleRights[3] + 1, r1p = castleRights[4] + 1, r2p = castleRights[5] + 1;
    } else {
        k1c = castleRights[3] + 1, r1c = castleRights[4] + 1, r2c = castleRights[5] + 1;
        k1p = castleRights[0] + 1, r1p = castleRights[1] + 1, r2p = castleRights[2] + 1;
    }
}

void QuorixEngine::loadEngineBoard(const int board[64], const int whiteplops[32],
    const int blackplops[32], const int whitepawns[17], const int blackpawns[17],
    int engineHandOut[32], int opponentHandOut[32], int enginePawnsOut[17],
    int opponentPawnsOut[17], const int whiteenpassant[64], const int blackenpassant[64],
    int marksOut[65])
{
    static constexpr int swap[13] = { 0, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6 };
    engineBoard[0] = 0;
    marksOut[0] = 0;
    for (int i = 0; i < 64; ++i) {
        int code = board[i] >= 0 && board[i] <= 12 ? board[i] : 0;
        engineBoard[i + 1] = engineIsWhite ? code : swap[code];
        bool mark = engineIsWhite ? blackenpassant[i] == 1 : whiteenpassant[i] == 7;
        marksOut[i + 1] = mark ? 7 : 0;
    }
    const int* own = engineIsWhite ? whitepawns : blackpawns;
    const int* other = engineIsWhite ? blackpawns : whitepawns;
    enginePawnsOut[0] = opponentPawnsOut[0] = 0;
    for (int k = 1; k <= 16; ++k) {
        enginePawnsOut[k] = own[k] + 1 > 0 ? own[k] + 1 : 0;
        opponentPawnsOut[k] = other[k] + 1 > 0 ? other[k] + 1 : 0;
    }
    engineHandOut[0] = opponentHandOut[0] = 0;
    for (int k = 1; k <= 31; ++k) {
        if (engineIsWhite) {
            engineHandOut[k] = whiteplops[k];
            opponentHandOut[k] = blackplops[k];
        } else {
            engineHandOut[k] = blackplops[k] ? blackplops[k] - 6 : 0;
            opponentHandOut[k] = whiteplops[k] ? whiteplops[k] + 6 : 0;
        }
    }
}

static std::int64_t wallClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void QuorixEngine::startMoveClock()
{
    moveStartMs = wallClockMs();
    searchStartMs = wallClockMs();
    budgetMs = moveBudget * 10;
}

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

void QuorixEngine::updateGamePhase()
{
    static constexpr int material[13] = { 0, 1, 3, 3, 5, 9, 0, 1, 3, 3, 5, 9, 0 };
    int before = endgameFlag, beforeLate = lateEndgameFlag;
    int total = 0;
    for (int s = 1; s <= 64; ++s)
        total += material[engineBoard[s]];
    if (total < 28)
        endgameFlag = 1;
    if (total < 20)
        lateEndgameFlag = 1;
    if ((endgameFlag != before || lateEndgameFlag != beforeLate) && variantGiveaway == 0)
        clearHashTable();
}

static void writeSquare(char* out, int s)
{
    out[0] = static_cast<char>('a' + column(s));
    out[1] = static_cast<char>('8' - row(s));
}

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

int QuorixEngine::findPiece(int code) const
{
    for (int s = 1; s <= 64; ++s)
        if (engineBoard[s] == code)
            return s;
    return 0;
}

int QuorixEngine::promotePawnToQueen(int from, int to)
{
    if (engineBoard[from] == 1 && to >= 57) {
        engineBoard[from] = 5;
        return 1;
    }
    if (engineBoard[from] == 7 && to <= 8) {
        engineBoard[from] = 11;
        return 1;
    }
    return 0;
}

int QuorixEngine::doubleStepBesideEnemyPawn(int from, int to) const
{
    const int moving = engineBoard[to];
    if ((moving != 1 && moving != 7) || from < 1 || (to - from != 16 && from - to != 16))
        return 0;
    const int enemyPawn = moving == 1 ? 7 : 1;
    return (column(to) > 0 && engineBoard[to - 1] == enemyPawn)
        || (column(to) < 7 && engineBoard[to + 1] == enemyPawn);
}

bool QuorixEngine::repeatsHistory() const
{
    for (int k = 1; k <= historyCount && k <= kMaxHistory; ++k) {
        if (historyBoards[k][71] != 1)
            continue;
        bool same = true;
        for (int s = 1; s <= 64 && same; ++s)
            same = historyBoards[k][s] == engineBoard[s];
        if (same)
            return true;
    }
    return false;
}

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
