// Move ordering of the searches: the best capture or killer next (by victim and mover, in
// crazyhouse also recaptures and drops), the table's move first, and at the root the moves chosen
// by earlier iterations first.
#include "quorix/search.h"

#include <algorithm>
#include <utility>

namespace corvane::quorix {

namespace {

    // Orders moves lazily rather than sorting whole lists. A picker looks at entry i and those
    // after it, brings the best to place i and returns 1, or returns 0 when nothing there earns a
    // score, so raising i by one after each pick yields the moves in falling order. The pickers
    // read the board as it stands before the move, and two of them also read the killer slots that
    // storeKillerMove fills by ply. The remaining methods instead bring known good moves to the
    // front of a list before it is searched.
    constexpr int orderValue[13] = { 0, 1, 2, 2, 3, 4, 5, 1, 2, 2, 3, 4, 5 };

} // namespace

void Search::storeKillerMove(int ply, int from, int to)
{
    // A move already in either slot changes nothing, so the two slots never hold the same move and
    // a second killer is not raised to first.
    if ((killer1From[ply] == from && killer1To[ply] == to)
        || (killer2From[ply] == from && killer2To[ply] == to))
        return;
    // The first slot must be copied down before it is overwritten.
    killer2From[ply] = killer1From[ply];
    killer2To[ply] = killer1To[ply];
    killer1From[ply] = from;
    killer1To[ply] = to;
}

int Search::pickByVictim(MoveList& list, int ply, int i, const int* recaptureCounts)
{
    int best = 0, bestIndex = 0;
    for (int j = i; j <= list.count; ++j) {
        const int f = list.from[j], t = list.to[j];
        const int v = pos.board[t];
        // A drop has its negated piece code as from square, so the mover's code is read from there
        // and not from the board.
        const int m = f > 0 ? pos.board[f] : -f;
        bool scored = false;
        int score = 0;
        auto offer = [&](int value) {
            score = scored ? std::max(score, value) : value;
            scored = true;
        };
        // The victim dominates and the cheaper mover breaks ties: pawn 1 takes queen 11 for 1100 -
        // 1 + 15 = 1114, rook 4 takes it for 1111.
        if (v >= 1)
            offer(100 * v - m + (recaptureCounts && recaptureCounts[t] >= 1 ? 30 : 15));
        // A quiet killer has v = 0 and scores at most 34, below the lowest capture, 100 - 12 + 15
        // = 103.
        if (killer1From[ply] == f && killer1To[ply] == t)
            offer(100 * v - m + 35);
        if (killer2From[ply] == f && killer2To[ply] == t)
            offer(100 * v - m + 15);
        if (scored && (bestIndex == 0 || score > best)) {
            best = score;
            bestIndex = j;
        }
    }
    // List entries start at 1, so index 0 can mean that nothing was scored.
    if (bestIndex == 0)
        return 0;
    if (bestIndex != i)
        list.swapEntries(i, bestIndex);
    return 1;
}

int Search::pickNextMoveMain(MoveList& list, int ply, int i)
{
    return pickByVictim(list, ply, i, nullptr);
}

int Search::pickNextMoveHouse(MoveList& list, int ply, int i)
{
    bool scored = false;
    int best = 0, bestIndex = 0;
    auto offer = [&](int score, int j) {
        if (!scored || score > best) {
            best = score;
            bestIndex = j;
            scored = true;
        }
    };
    for (int j = i; j <= list.count; ++j) {
        int f = list.from[j], t = list.to[j];
        if (f > 0) {
            int victim = pos.board[t];
            // Taking a king ends the scan at once, whatever has been scored so far.
            if (victim == 6 || victim == 12) {
                if (j != i)
                    list.swapEntries(i, j);
                return 1;
            }
            int v = orderValue[victim], a = orderValue[pos.board[f]];
            // A recapture on the square of the previous ply's capture beats all other captures,
            // whose best is a pawn taking a queen: 4000 - 1 = 3999.
            if (ply >= 2 && captureSquare[ply - 1] != 0 && t == captureSquare[ply - 1])
                offer(7000 - v, j);
            // Winning captures come first, then even trades, then losing ones: pawn takes knight
            // 1999, knight takes bishop 200, queen takes pawn 6.
            if (victim != 0)
                offer(v > a ? 1000 * v - a : (v == a ? 100 * a : 10 * v - a), j);
        }
        if (killer1From[ply] == f && killer1To[ply] == t && (!scored || best < 6))
            offer(5, j);
        if (killer2From[ply] == f && killer2To[ply] == t && (!scored || best <= 3))
            offer(3, j);
        // Only the first drop met while nothing is scored gets in, and any later capture or killer
        // outranks its negative score.
        if (f < 0 && !scored)
            offer(-50 - f, j);
    }
    if (!scored)
        return 0;
    if (bestIndex != i)
        list.swapEntries(i, bestIndex);
    return 1;
}

int Search::orderBestCaptureNext(MoveList& list, int ply, int i, const int counts[65])
{
    // A capture onto a square already captured on along the line ranks higher.
    return pickByVictim(list, ply, i, counts);
}

int Search::selectNextCapture(MoveList& list, int i) const
{
    int best = 0;
    for (int j = i; j <= list.count; ++j) {
        int f = list.from[j], t = list.to[j];
        int v = pos.board[t];
        // En passant lands on an empty square, so a pawn that changes column counts as taking a
        // pawn. The from square indexes the board, so the list must hold no drops.
        if (v == 0 && (pos.board[f] == 1 || pos.board[f] == 7) && column(f) != column(t))
            v = pos.board[f] == 1 ? 7 : 1;
        if (v > best) {
            best = v;
            // Swapping at each improvement keeps the best so far at i; the entry moved out goes to
            // j, which has been seen already.
            if (j != i)
                list.swapEntries(i, j);
        }
    }
    return best > 0 ? 1 : 0;
}

template <bool Chess960>
void Search::orderHashMoveFirst(std::uint64_t key, MoveList& list, int& found) const
{
    found = 0;
    const HashEntry* entry = table.find(key);
    // In the Chess960 instantiation this test always returns, leaving `found` at 0.
    if (entry == nullptr || entry->bound == -1 || Chess960 || list.count < 1)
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

template void Search::orderHashMoveFirst<false>(std::uint64_t, MoveList&, int&) const;
template void Search::orderHashMoveFirst<true>(std::uint64_t, MoveList&, int&) const;

void Search::orderPreviousBestFirst(MoveList& list)
{
    const int n = list.count;
    // Each match goes to the front in turn, so the move recorded last ends up first: A, B, C come
    // out as C, B, A.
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

void Search::orderPreviousBestFirstGiveaway(MoveList& list)
{
    for (int j = 1; j <= iterBestCount; ++j) {
        int f = iterBestFrom[j], t = iterBestTo[j], p = iterBestPromotion[j];
        for (int k = 1; k <= list.count; ++k) {
            // A recorded promotion of 0 matches on the squares alone; otherwise the piece must
            // agree, as one pawn move has several entries.
            if (list.from[k] != f || list.to[k] != t || (p != 0 && list.promo[k] != p))
                continue;
            list.moveToFront(k);
            break;
        }
    }
}

} // namespace corvane::quorix
