// The root choice that ends each iteration, the principal-variation table and the repetition
// test of root moves.
#include "quorix/search.h"

#include <algorithm>

namespace corvane::quorix {

int Search::pickRootMove(MoveList& list, int aborted, int abortIndex, int depth)
{
    bestFrom = list.from[1];
    bestTo = list.to[1];
    bestCastle = list.castle[1];
    int best = rootScores[depth][1];
    int result;
    if (!aborted) {
        for (int i = 2; i <= list.count; ++i) {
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
        result = abortIndex == 1 ? lastRootScore : best;
    }
    lastRootScore = result;
    return result;
}

int Search::pickGiveawayRootMove(MoveList& list, int aborted, int abortIndex, int depth)
{
    auto promotionOf = [&](int i) {
        return pos.board[list.from[i]] == 1 && list.to[i] >= 57 ? list.promo[i] : 0;
    };
    int chosen = 1;
    int score = rootScores[depth][1];
    int last = aborted ? abortIndex - 1 : list.count;
    for (int i = 2; i <= last && i <= list.count; ++i)
        if (rootScores[depth][i] > score) {
            score = rootScores[depth][i];
            chosen = i;
        }
    if (aborted && abortIndex == 1)
        score = lastRootScore;
    bestFrom = list.from[chosen];
    bestTo = list.to[chosen];
    promotionPiece = promotionOf(chosen);
    lastRootScore = score;
    return score;
}

void Search::recordPv(int ply, int from, int to)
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

bool Search::repeatsHistory() const
{
    return history->repeats(pos.board, pos.engineIsWhite != 0);
}

} // namespace corvane::quorix
