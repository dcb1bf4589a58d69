// The search driver: prepares the engine state for one search, runs iterative deepening over
// the variant's search, watches the abort flag, decides resignation, supplies the default
// promotion and writes the move text.
#include "quorix/quorix_engine.h"

#include <cstring>
#include <ctime>

namespace corvane::quorix {

int QuorixEngine::findEngineMove(const GameArrays& game, char* buffer)
{
    // Set-up.
    keys.fill(keySeedOverride ? keySeedOverride : static_cast<std::uint64_t>(std::time(nullptr)));
    diagnostic = !table.allocated() ? kOutOfMemory : nullptr;
    std::memset(recaptureCounts, 0, sizeof recaptureCounts);
    pos.load(game);
    phase = GamePhase {};
    abortFlag.store(0, std::memory_order_relaxed);
    updateGamePhase();
    if (variantCrazyhouse)
        table.clear();
    nodeCount = hashHits = 0;
    deepestPly = 0;
    startMoveClock();
    bestCastle = promotionPiece = iterBestCount = 0;
    pos.engineCastled = pos.opponentCastled = 0;
    std::memset(killer1From, 0, sizeof killer1From);
    std::memset(killer1To, 0, sizeof killer1To);
    std::memset(killer2From, 0, sizeof killer2From);
    std::memset(killer2To, 0, sizeof killer2To);
    return runIterations(buffer);
}

int QuorixEngine::runIterations(char* buffer)
{
    std::uint64_t rootKey;
    if (variantAtomic)
        rootKey = computeKeyAtomic(keys, pos);
    else if (variantCrazyhouse)
        rootKey = computeKeyHouse(
            keys, pos, 0, pos.engineHand, pos.opponentHand, pos.enginePawns, pos.opponentPawns);
    else
        rootKey = computeKey(keys, pos, 0, variant);
    betterMoveFound = 0;
    iterationDepth = 1;
    rootHadNoMove = 0;

    int result = 999;
    bool ran = false, resign = false;
    if (depthLimit > 1 && !aborted()) {
        do {
            rootDepth = iterationDepth;
            captureSquare[0] = 0;
            bestCastle = 0;
            if (variantAtomic)
                result = searchAtomic(-10000, 10000, iterationDepth, 1, pos.enPassantMarks,
                    recaptureCounts, rootKey, 0, 0, 0, 0);
            else if (variantGiveaway)
                result = searchGiveaway(
                    -15000, 15000, iterationDepth, 1, rootKey, pos.enPassantMarks, 0);
            else
                result = searchMain(-30000, 30000, iterationDepth, 1, pos.enPassantMarks, rootKey,
                    0, 0, 0, pos.engineHand, pos.opponentHand, pos.enginePawns, pos.opponentPawns);
            ran = true;
            if (!aborted() || betterMoveFound) {
                lastScore = result;
                pvLength = iterationDepth;
                for (int k = 1; k <= iterationDepth && k < kPvWidth; ++k) {
                    pvFrom[k] = plyPvFrom[1][k];
                    pvTo[k] = plyPvTo[1][k];
                }
            }
            if (iterBestCount < kMaxIterations - 1) {
                ++iterBestCount;
                iterBestFrom[iterBestCount] = bestFrom;
                iterBestTo[iterBestCount] = bestTo;
                iterBestCastle[iterBestCount] = variantChess960 ? bestCastle : 0;
                iterBestPromotion[iterBestCount] = !variantCrazyhouse && bestFrom >= 1
                        && pos.board[bestFrom] == 1 && bestTo >= 57
                    ? promotionPiece
                    : 0;
            }
            if (!variantThreeCheck && !variantAtomic && !variantGiveaway) {
                if (iterationDepth >= 3 && result == -15000)
                    resign = true;
            } else if (variantThreeCheck) {
                if (pos.opponentChecks == 3)
                    resign = true;
            } else if (variantAtomic) {
                if (pos.findPiece(6) == 0)
                    resign = true;
            }
            ++iterationDepth;
        } while (iterationDepth < depthLimit && !aborted());
    }

    // Finish.
    deepestPly = 0;
    abortFlag.store(0, std::memory_order_relaxed);
    const bool noMove = !ran || rootHadNoMove || (variantGiveaway && bestFrom == 0 && bestTo == 0);
    if (noMove) {
        // No iteration ran, or the root had no move: the caller gets a recognisable "no move".
        outcome = EngineOutcome::noMove;
        bestFrom = bestTo = bestCastle = promotionPiece = 0;
        buffer[0] = 0;
        return result;
    }
    outcome = resign ? EngineOutcome::resign : EngineOutcome::move;
    if (resign)
        bestFrom = bestTo = 2;
    if (bestFrom >= 1 && promotionPiece == 0 && pos.board[bestFrom] == 1 && bestTo >= 57)
        promotionPiece = 5;
    formatEngineMove(buffer);
    return result;
}

} // namespace corvane::quorix
