// The root choice that ends each iteration, the legality of root moves, the only legal move, the
// principal-variation table and the repetition test of root moves.
#include "quorix/search.h"

#include "quorix/explosion.h"
#include "quorix/make_move.h"
#include "quorix/move_generation.h"

#include <algorithm>

namespace corvane::quorix {

// Takes the highest root score of this depth; the strict comparison leaves a tie with the earlier
// move, so the order of the list matters. The choice goes to the best fields and the score to
// lastRootScore, which the next call falls back on if its iteration is cut off at the first move.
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
        // Moves from abortIndex on have no finished score in this iteration and are left out. With
        // abortIndex 4, moves 2 and 3 are compared with move 1; with 1 or 2 the loop does not run
        // and move 1 stands.
        for (int i = 2; i <= abortIndex - 1 && i <= list.count; ++i) {
            if (rootScores[depth][i] > best) {
                bestFrom = list.from[i];
                bestTo = list.to[i];
                bestCastle = list.castle[i];
                best = rootScores[depth][i];
                // The head of the principal variation follows the new choice, so that the line's
                // first move is the move to be played.
                plyPvFrom[1][1] = bestFrom;
                plyPvTo[1][1] = bestTo;
                betterMoveFound = 1;
            }
        }
        // Cut off at the first move, the iteration has no score of its own, so the result of the
        // one before is returned.
        result = abortIndex == 1 ? lastRootScore : best;
    }
    lastRootScore = result;
    return result;
}

// The same choice as pickRootMove, with ties again going to the earlier move, but it also settles
// the promotion piece and leaves bestCastle and betterMoveFound as they were.
int Search::pickGiveawayRootMove(MoveList& list, int aborted, int abortIndex, int depth)
{
    auto promotionOf = [&](int i) {
        // A promotion counts only for a pawn (code 1) reaching squares 57 to 64, the engine's last
        // rank. It is read from the board at the move's start square, so the root position must be
        // in place, with no move made.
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
    // Row `ply` holds the line from that ply on: its own move on the diagonal, then the tail
    // copied from row ply + 1. The child's row must therefore be complete first. At ply 3 of a
    // 6-ply iteration, columns 4 to 6 come from row 4.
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

// The searches refute a move that leaves the king capturable by taking the king, which scores
// the same as a legal move that loses: where every legal move loses, the two tie and the root
// choice could pick the illegal one. So the root keeps only moves after which the engine's king
// is neither attacked nor beside the other king.
void Search::keepLegalRootMoves(MoveList& list)
{
    int childMarks[65] = {};
    // `kept` never passes `i`, so legal moves can be packed down in the same list without
    // overwriting one still to be tested.
    int kept = 0;
    for (int i = 1; i <= list.count; ++i) {
        const int from = list.from[i], to = list.to[i], castle = list.castle[i];
        const int promo = list.promo[i];
        bool legal;
        // A negative start square is a drop of the piece with code -from: -3 puts a 3 on `to`. The
        // king test needs only the board, so the hand is left alone and the square is emptied
        // again.
        if (from < 0) {
            pos.board[to] = -from;
            legal = pos.moverKingSafe(true, to);
            pos.board[to] = 0;
        } else {
            MakeRecord rec;
            if (promo)
                makeGiveawayMove(pos, true, rec, from, to, promo, childMarks);
            else
                makeMove(pos, true, rec, from, to, childMarks, castle);
            // A Chess960 castle moves the king itself.
            const bool movesPiece = castle != -1 && castle != -2;
            // makeMove leaves an ordinary mover on its start square, so it is carried over here
            // for the king test. What stood on `to` is saved first, to be put back afterwards.
            const int captured = movesPiece ? pos.board[to] : 0;
            if (movesPiece) {
                pos.board[to] = pos.board[from];
                pos.board[from] = 0;
            }
            legal = pos.moverKingSafe(true, to);
            // Undone in reverse: unmakeMove has to find the board as the make left it, with the
            // mover back on `from`.
            if (movesPiece) {
                pos.board[from] = pos.board[to];
                pos.board[to] = captured;
            }
            unmakeMove(pos, true, rec, from, to, childMarks, castle);
        }
        if (legal)
            list.moveTo(i, ++kept);
    }
    list.count = kept;
}

void Search::keepLegalAtomicRootMoves(MoveList& list)
{
    int childMarks[65] = {};
    int kept = 0;
    for (int i = 1; i <= list.count; ++i) {
        const int from = list.from[i], to = list.to[i];
        MakeRecord rec;
        makeMove(pos, true, rec, from, to, childMarks, 0);
        const int captured = pos.board[to];
        pos.board[to] = pos.board[from];
        pos.board[from] = 0;
        const bool pawn = pos.board[to] == 1;
        Explosion ex {};
        // A pawn that changes file without a man on `to` has captured en passant, and that
        // explodes too. The pawn test reads `to` because the mover already stands there.
        const bool exploded = captured || (pawn && column(from) != column(to));
        if (exploded)
            explodeCapture(pos, keys, to, true, ex, 0);
        const bool legal = atomicMoveIsLegal(pos, true, exploded, ex);
        // The explosion is undone before the move, since the next step takes the mover from `to`,
        // where the blast may have removed it.
        if (exploded)
            restoreExplosion(pos, to, ex);
        pos.board[from] = pos.board[to];
        pos.board[to] = captured;
        unmakeMove(pos, true, rec, from, to, childMarks, 0);
        if (legal)
            list.moveTo(i, ++kept);
    }
    list.count = kept;
}

// Returns true when exactly one move can be played, and leaves it in the best-move fields as the
// root choice would. The list of ply 1 is overwritten, so it has to be generated again before a
// search uses it.
template <Variant V, bool WithoutCheck> bool Search::chooseOnlyLegalMove()
{
    MoveList& list = plyMoves[1];
    if constexpr (V == Variant::atomic && WithoutCheck) {
        // Without the check rule the generated moves stand as they are, with no king test to
        // narrow them.
        generateBoardMoves(pos, list, true, pos.enPassantMarks, false);
    } else if constexpr (V == Variant::atomic) {
        generateAtomicMoves(pos, list, true, pos.enPassantMarks);
        keepLegalAtomicRootMoves(list);
    } else if constexpr (V == Variant::giveaway || V == Variant::losers) {
        generateGiveawayMoves<V == Variant::losers>(
            pos, scratchMoves, list, true, pos.enPassantMarks);
        // Illegal moves go before captures are counted; otherwise a capture that exposes the king
        // could pass for the forced move. Giveaway has no such king test.
        if constexpr (V == Variant::losers)
            keepLegalRootMoves(list);
        // A capture, when there is one, must be played.
        int captures = 0, capture = 0;
        for (int i = 1; i <= list.count; ++i)
            if (pos.isCapture(list.from[i], list.to[i])) {
                ++captures;
                capture = i;
            }
        // Two captures are already a real choice. A single one among, say, 20 moves becomes the
        // whole list, while with none the full count decides below.
        if (captures > 1)
            return false;
        if (captures == 1) {
            list.moveTo(capture, 1);
            list.count = 1;
        }
    } else {
        generateMainMoves<V>(pos, list, true, pos.enPassantMarks, 0, pos.engineHand);
        keepLegalRootMoves(list);
    }
    if (list.count != 1)
        return false;
    bestFrom = list.from[1];
    bestTo = list.to[1];
    bestCastle = list.castle[1];
    promotionPiece = list.promo[1];
    return true;
}

// The template's body is in this source file, so each combination used from another one must be
// instantiated here or the link fails.
template bool Search::chooseOnlyLegalMove<Variant::chess>();
template bool Search::chooseOnlyLegalMove<Variant::chess960>();
template bool Search::chooseOnlyLegalMove<Variant::crazyhouse>();
template bool Search::chooseOnlyLegalMove<Variant::atomic>();
template bool Search::chooseOnlyLegalMove<Variant::atomic, true>();
template bool Search::chooseOnlyLegalMove<Variant::threeCheck>();
template bool Search::chooseOnlyLegalMove<Variant::losers>();
template bool Search::chooseOnlyLegalMove<Variant::giveaway>();

} // namespace corvane::quorix
