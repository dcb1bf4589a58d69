// The attack test every search uses, the short-list stalemate pre-check, the two orderings the
// main and atomic searches share, and their root choice.
#include "quorix/quorix_engine.h"

#include <utility>

namespace corvane::quorix {

int QuorixEngine::isKingAttacked(int s) const
{
    if (s < 1 || s > 64)
        return 0;
    const int* b = engineBoard;
    // Testing the engine's king asks about the opponent's men; anything else about the engine's.
    const int o = b[s] == 6 ? 6 : 0;
    const int pawn = 1 + o, knight = 2 + o, bishop = 3 + o, rook = 4 + o, queen = 5 + o;
    const int c = column(s);
    if (o) {
        if ((c > 0 && s + 7 <= 64 && b[s + 7] == pawn)
            || (c < 7 && s + 9 <= 64 && b[s + 9] == pawn))
            return 1;
    } else {
        if ((s >= 8 && c < 7 && b[s - 7] == pawn) || (s >= 10 && c > 0 && b[s - 9] == pawn))
            return 1;
    }
    if ((s <= 49 && c > 0 && b[s + 15] == knight) || (s <= 47 && c < 7 && b[s + 17] == knight)
        || (s <= 58 && c >= 2 && b[s + 6] == knight) || (s <= 54 && c <= 5 && b[s + 10] == knight)
        || (s >= 18 && c > 0 && b[s - 17] == knight) || (s >= 16 && c < 7 && b[s - 15] == knight)
        || (s >= 7 && c <= 5 && b[s - 6] == knight) || (s >= 11 && c >= 2 && b[s - 10] == knight))
        return 1;
    for (int d = 1; d <= 4; ++d) {
        int step = diagonalRays[d][0];
        for (int n = 1, t = s + step; n <= diagonalRays[d][s]; ++n, t += step) {
            if (b[t] == 0)
                continue;
            if (b[t] == bishop || b[t] == queen)
                return 1;
            break;
        }
        step = straightRays[d][0];
        for (int n = 1, t = s + step; n <= straightRays[d][s]; ++n, t += step) {
            if (b[t] == 0)
                continue;
            if (b[t] == rook || b[t] == queen)
                return 1;
            break;
        }
    }
    return 0;
}

void QuorixEngine::detectStalemateOnShortList(const MoveList& list, int side)
{
    const int n = list.count;
    if (n > 14 || n < 1)
        return;
    int runs = 0;
    for (int i = 1; i <= n; ++i)
        if (i == 1 || list.from[i] != list.from[i - 1])
            ++runs;
    if (runs > 3)
        return;
    const int king = side % 2 == 1 ? 6 : 12;
    int kingSquare = 0;
    for (int s = 1; s <= 64; ++s)
        if (engineBoard[s] == king)
            kingSquare = s;
    if (isKingAttacked(kingSquare))
        return;
    for (int i = 1; i <= n; ++i) {
        int f = list.from[i], t = list.to[i];
        int moving = engineBoard[f], captured = engineBoard[t];
        engineBoard[t] = moving;
        engineBoard[f] = 0;
        int attacked = isKingAttacked(moving == king ? t : kingSquare);
        engineBoard[f] = moving;
        engineBoard[t] = captured;
        if (!attacked)
            return;
    }
    stalemateFlag = 1;
}

void QuorixEngine::orderHashMoveFirst(std::uint64_t key, MoveList& list, int& found) const
{
    found = 0;
    const HashEntry* entry = probeEntry(key);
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

} // namespace corvane::quorix
