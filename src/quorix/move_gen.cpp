// The two orderings the main and atomic searches share, and their root choice.
#include "quorix/quorix_engine.h"

#include <utility>

namespace corvane::quorix {

// Brings promising moves to the front of a one-based move list and, at the root, picks the best
// move from the scores. The early moves come from the transposition table or from the best moves
// stored in the iterBest arrays. The root choice reads rootScores by list index, so the list must
// keep its order between scoring and picking.
void QuorixEngine::orderHashMoveFirst(std::uint64_t key, MoveList& list, int& found) const
{
    found = 0;
    const HashEntry* entry = table.probe(key);
    if (entry == nullptr || entry->key != key || entry->bound == -1 || variantChess960
        || list.count < 1)
        return;
    for (int k = 1; k <= list.count; ++k) {
        if (list.from[k] == entry->from && list.to[k] == entry->to) {
            // The castle codes stay where they are (they are all 0 outside Chess960).
            std::swap(list.from[k], list.from[1]);
            std::swap(list.to[k], list.to[1]);
            found = 1;
            return;
        }
    }
}

void QuorixEngine::orderPreviousBestFirst(MoveList& list)
{
    const int n = list.count;
    // Each move found goes in front of those before it, so the last stored move that is in the
    // list ends up first.
    for (int j = 1; j <= iterBestCount; ++j) {
        int f = iterBestFrom[j], t = iterBestTo[j], c = iterBestCastle[j];
        if (n < 2)
            continue;
        if (list.from[1] == f && list.to[1] == t && list.castle[1] == c)
            continue;
        int k = 0;
        for (int i = 2; i <= n; ++i)
            if (list.from[i] == f && list.to[i] == t && list.castle[i] == c)
                k = i;
        if (k == 0)
            continue;
        list.moveToFront(k);
    }
}

int QuorixEngine::pickRootMove(MoveList& list, int aborted, int abortIndex, int depth)
{
    bestFrom = list.from[1];
    bestTo = list.to[1];
    bestCastle = list.castle[1];
    int best = rootScores[depth][1];
    int result;
    if (!aborted) {
        for (int i = 2; i <= list.count; ++i) {
            // Only a strictly greater score replaces the choice, so the earliest of equal moves
            // wins.
            if (rootScores[depth][i] > best) {
                bestFrom = list.from[i];
                bestTo = list.to[i];
                bestCastle = list.castle[i];
                best = rootScores[depth][i];
                betterMoveFound = 1;
            }
        }
        result = best;
    } else {
        betterMoveFound = 0;
        // Scores from abortIndex on are not read: with abortIndex 5, only moves 2 to 4 can
        // displace move 1.
        for (int i = 2; i <= abortIndex - 1 && i <= list.count; ++i) {
            if (rootScores[depth][i] > best) {
                bestFrom = list.from[i];
                bestTo = list.to[i];
                bestCastle = list.castle[i];
                best = rootScores[depth][i];
                plyPvFrom[1][1] = bestFrom;
                plyPvTo[1][1] = bestTo;
                betterMoveFound = 1;
            }
        }
        // With abortIndex 1 not even the first move has a finished score, so the previous result
        // stands.
        result = abortIndex == 1 ? lastRootScore : best;
    }
    lastRootScore = result;
    return result;
}

} // namespace corvane::quorix
