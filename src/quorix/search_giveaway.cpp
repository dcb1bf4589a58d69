// Giveaway and losers: every capture is compulsory and searched without losing depth (up to
// forcedMovePlyLimit), there is no capture search and no null move. In giveaway a side without
// moves has won; in losers a side left with only its king, or without a legal move, has won.
// A win found at ply p is worth 7500 - p.
#include "quorix/search.h"

#include "quorix/move_generation.h"

#include <algorithm>

namespace corvane::quorix {

namespace {

    // Runs a negamax alpha-beta search in which a node lists its moves in plyMoves, plays them one
    // by one on the shared position, searches each child with the window negated and swapped, and
    // takes the move back. Marks, key and en passant flag travel down as arguments that the parent
    // prepares for the child. At depth 1 a quiet move ends in a static score, while a forced one
    // goes on at the same depth. Once a stop is seen nothing more enters the table.
    constexpr int kWin = 7500;

    // Win scores count from the root; the table keeps them counted from the node.
    int toTable(int score, int ply)
    {
        // A win at ply 5 scores 7495; a node at ply 3 stores it as 7498, a win two plies away.
        // Read back at ply 7 it becomes 7491, which is 7500 - 9.
        if (score > 7000)
            return score + ply;
        if (score < -7000)
            return score - ply;
        return score;
    }

    int fromTable(int score, int ply)
    {
        if (score > 7000)
            return score - ply;
        if (score < -7000)
            return score + ply;
        return score;
    }

} // namespace

// Scores a node where the depth has run out. Giveaway has to generate the moves here just to learn
// whether there are none; losers counts pieces instead.
template <bool Losers>
int Search::scoreGiveawayLeaf(int alpha, int beta, int ply, const int marks[65])
{
    ++nodeCount;
    clockTest();
    // The 0 is a filler for an abandoned node. In the first iteration real scores are still
    // returned.
    if (aborted() && iterationDepth >= 2)
        return 0;
    const bool engineToMove = ply % 2 == 1;
    if (!Losers) {
        MoveList& list = plyMoves[std::min(ply, kMaxPly)];
        generateGiveawayMoves<Losers>(pos, scratchMoves, list, engineToMove, marks);
        if (ply >= 2 && list.count == 0)
            return kWin - ply;
    } else if (ply >= 2) {
        int own = engineToMove ? 0 : 6, pieces = 0;
        for (int s = 1; s <= 64; ++s)
            if (pos.board[s] >= 1 + own && pos.board[s] <= 5 + own)
                ++pieces;
        if (pieces == 0)
            return kWin - ply;
    }
    return std::clamp(evaluateGiveaway<Losers>(pos, phase, (ply + 1) % 2), alpha, beta);
}

// Returns the value for the side to move. marks, key and epFlag must describe the position that
// already stands on the board.
template <bool Losers>
int Search::searchGiveaway(
    int alpha, int beta, int depth, int ply, std::uint64_t key, const int marks[65], int epFlag)
{
    const bool engineToMove = ply % 2 == 1;
    const int own = engineToMove ? 0 : 6;
    // 1. Loser's: a side with only its king has won.
    int ownPawnCount = 0;
    if (Losers) {
        int pieces = 0;
        for (int s = 1; s <= 64; ++s) {
            // Brings both sides to codes 1 to 6: an opponent queen, 11, becomes 5, and either king
            // becomes 6 and is not counted.
            int code = pos.board[s] - own;
            if (pos.board[s] && code >= 1 && code <= 5) {
                ++pieces;
                ownPawnCount += code == 1;
            }
        }
        if (ply >= 2 && pieces == 0)
            return kWin - ply;
    }
    // 2. Clock.
    ++nodeCount;
    clockTest();
    if (ply >= 2 && aborted() && iterationDepth >= 2)
        return 0;
    if (ply >= kMaxPly)
        return std::clamp(evaluateGiveaway<Losers>(pos, phase, (ply + 1) % 2), alpha, beta);
    // 3. Table.
    if (ply >= 2 && alpha != -15000 && beta != 15000) {
        // An exact score is returned even outside the window; a bound helps only if it causes a
        // cutoff.
        if (const HashEntry* entry = table.find(key); entry && entry->depth >= depth) {
            int score = fromTable(entry->score, ply);
            if (entry->bound == 0)
                return score;
            if (entry->bound == -1 && score <= alpha)
                return alpha;
            if (entry->bound == 1 && score >= beta)
                return beta;
        }
    }
    // 4. Moves.
    MoveList& list = plyMoves[ply];
    generateGiveawayMoves<Losers>(pos, scratchMoves, list, engineToMove, marks);
    if (!Losers && ply >= 2 && list.count == 0)
        return kWin - ply;
    if (ply == 1) {
        if constexpr (Losers)
            keepLegalRootMoves(list);
        // Read after the losers filter, so a root whose moves were all removed counts as having
        // none.
        rootHadNoMove = list.count == 0;
    }
    // 5. The move loop.
    int childMarks[65] = {};
    int firstCaptures = 0, legalCaptureSeen = 0, allIllegal = 1, legalRootMoves = 0;
    int abortIndex = 0, bestMoveFrom = 0, bestMoveTo = 0, raised = 0;
    int count = list.count;
    for (int i = 1; i <= count; ++i) {
        int captureLeft = 1;
        if (ply == 1 && i == 1 && iterBestCount >= 1)
            orderPreviousBestFirstGiveaway(list);
        else
            captureLeft = selectNextCapture(list, i);
        const int from = list.from[i], to = list.to[i], promo = list.promo[i];
        const bool capture = pos.isCapture(from, to);
        if (i == 1)
            firstCaptures = capture;
        // Compulsory capture: when the list began with a capture and none is left, the quiet rest
        // is dropped. With 3 captures among 12 moves the loop stops at i = 4 and count becomes 3.
        // In losers an illegal capture does not oblige, so a legal one must have been seen.
        if (!captureLeft && firstCaptures && (!Losers || legalCaptureSeen)) {
            count = i - 1;
            break;
        }
        MakeRecord rec;
        // Must run before the piece is moved by hand below; the undo goes in the reverse order.
        makeGiveawayMove(pos, engineToMove, rec, from, to, promo, childMarks);
        const int captured = pos.board[to];
        pos.board[to] = pos.board[from];
        pos.board[from] = 0;
        const int moving = pos.board[to];
        const int childEp = pos.doubleStepBesideEnemyPawn(from, to);
        const std::uint64_t childKey
            = updateKeyGiveaway(keys, pos, key, from, to, captured, rec, epFlag, childEp);
        bool legal = true;
        if (Losers) {
            legal = pos.moverKingSafe(engineToMove, to);
            if (legal) {
                allIllegal = 0;
                legalRootMoves += ply == 1;
                if (capture)
                    legalCaptureSeen = 1;
            }
        }
        bool forcedPawn = false;
        // A straight pawn step in the endgame is treated like a capture and keeps its depth.
        if (phase.endgame == 1 && (moving == 1 || moving == 7) && column(from) == column(to)
            && !rec.promoted)
            forcedPawn = !Losers || ownPawnCount <= 2;
        int score = alpha - 1;
        bool searched = false;
        if (legal && !aborted()) {
            searched = true;
            // The ply limit is what ends chains of forced moves. With depth 1 and limit 9, a
            // capture at ply 8 is searched at depth 1 again, but one at ply 9 goes to the leaf
            // score.
            if ((captured != 0 || forcedPawn) && ply < forcedMovePlyLimit)
                score = -searchGiveaway<Losers>(
                    -beta, -alpha, depth, ply + 1, childKey, childMarks, childEp);
            else if (depth >= 2)
                score = -searchGiveaway<Losers>(
                    -beta, -alpha, depth - 1, ply + 1, childKey, childMarks, childEp);
            else
                score = -scoreGiveawayLeaf<Losers>(-beta, -alpha, ply + 1, childMarks);
        }
        // A value of 1 means that not even the first move was finished, so no variation is
        // recorded.
        if (aborted() && abortIndex == 0)
            abortIndex = i;
        if (ply == 1) {
            // Tested while the move is still on the board.
            if (repeatsHistory())
                score = 0;
            rootScores[depth][i] = Losers && !legal ? -20000 : score;
        }
        pos.board[from] = pos.board[to];
        pos.board[to] = captured;
        unmakeMove(pos, engineToMove, rec, from, to, childMarks, 0);
        // An unsearched root move may have been given 0 for repetition just above; it must not
        // raise alpha.
        if (!searched)
            continue;
        if (score > alpha) {
            alpha = score;
            bestMoveFrom = from;
            bestMoveTo = to;
            raised = 1;
        }
        if (score >= beta) {
            if (!aborted() && alpha != -15000 && beta != 15000) {
                table.store(key, from, to, 1, depth, toTable(beta, ply));
            }
            // The root carries on after a cutoff so that its remaining moves get scores too.
            if (ply >= 2)
                return beta;
        }
    }
    // Hides the dropped quiet moves from the root choice.
    list.count = count;
    // 6. Principal variation.
    if (raised && (!aborted() || abortIndex > 1))
        recordPv(ply, bestMoveFrom, bestMoveTo);
    // 7. Root choice.
    int result = alpha;
    if (ply == 1) {
        if (list.count >= 1)
            result = pickGiveawayRootMove(list, aborted(), abortIndex, depth);
        else
            bestFrom = bestTo = 0;
    }
    // 8. Store.
    if (!aborted()) {
        // Without a raise alpha is just an upper bound, hence -1.
        table.store(key, bestMoveFrom, bestMoveTo, raised ? 0 : -1, depth, toTable(alpha, ply));
    }
    // 9. Loser's: a single legal root move needs no deeper iteration.
    if (Losers && ply == 1 && legalRootMoves == 1)
        abortFlag.store(1, std::memory_order_relaxed);
    // 10. Loser's: no legal move wins for the side to move.
    if (Losers && allIllegal && list.count >= 1)
        return kWin - ply;
    if (Losers && list.count == 0 && ply >= 2)
        return kWin - ply;
    return result;
}

using SearchGiveaway = int(int, int, int, int, std::uint64_t, const int[65], int);
// The template bodies live in this source file, so the instantiations for callers elsewhere have
// to be made here.
template SearchGiveaway Search::searchGiveaway<false>;
template SearchGiveaway Search::searchGiveaway<true>;

} // namespace corvane::quorix
