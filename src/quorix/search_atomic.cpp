// Atomic chess: every capture explodes, removing the capturing piece and every piece but a pawn
// on the eight squares around the capture square. A player whose king explodes loses; one who
// explodes the other king wins. Negamax alpha-beta with table, null move, check extension and
// killers, and a capture search with explosions. Without check (the offline game's atomic, the
// WithoutCheck forms) every move the men can make is legal, a side is stalemated only without
// one, and taking or exploding the other king wins even when the own king goes too.
#include "quorix/search.h"

#include "quorix/explosion.h"
#include "quorix/move_generation.h"

#include <algorithm>

namespace corvane::quorix {

namespace {

    // The first ply at which a checking move is extended. The root is ply 1, so its own checks are
    // searched at the ordinary depth.
    constexpr int kAtomicCheckLevel = 2;

    // Handed to the children of a capture search, which therefore see no en passant marks from the
    // move just made.
    const int kNoMarks[65] = {};

} // namespace

// Picks the quiet moves the capture search tries at its first level. It reads the board after the
// move, so the mover already stands on `to`; 6 is the engine's king and 12 the opponent's. A
// king's move counts only when the side stands below 0, and a two-square step, which is castling,
// is left out: 5 to 6 is tested, 5 to 7 is not.
int Search::isQuietThreatToKing(int from, int to, int captured, int standPat) const
{
    if (captured)
        return 0;
    switch (pos.board[to]) {
    case 5:
        return pos.isNextTo(to, 12, 1);
    case 4:
        return pos.isNextTo(to, 12, 0);
    case 11:
        return pos.isNextTo(to, 6, 1);
    case 10:
        return pos.isNextTo(to, 6, 0);
    case 6:
        return standPat < 0 && from - to != 2 && to - from != 2 ? pos.isNextTo(to, 12, 1) : 0;
    case 12:
        return standPat < 0 && from - to != 2 && to - from != 2 ? pos.isNextTo(to, 6, 1) : 0;
    default:
        return 0;
    }
}

// The score is from the side to move's view and is kept within the window below the root.
// `extended` tells that the move leading here was already extended, so a check in reply costs
// depth again and a run of mutual checks cannot recurse without end. `inNull` is inherited by the
// whole subtree of a null move and keeps it away from the table.
template <bool WithoutCheck>
int Search::searchAtomic(int alpha, int beta, int depth, int ply, const int marks[65],
    int counts[65], std::uint64_t key, int inCheck, int extended, int epFlag, int inNull)
{
    const bool engineToMove = ply % 2 == 1;
    // 1. Clock and abort.
    clockTest();
    // The 0 is no real score; callers test aborted() before using it. The root does not leave
    // here, because pickRootMove must still choose from the moves already scored.
    if (ply >= 2 && aborted() && iterationDepth >= 2)
        return 0;
    // 2. Window and node count.
    if (alpha < -7400 && alpha != -10000)
        alpha -= 1;
    ++nodeCount;
    if (ply >= kMaxPly)
        return std::clamp(evaluateAtomic(pos, phase, (ply + 1) % 2), alpha, beta);
    // 4. Table probe.
    if (ply >= 2 && !inNull && beta != 10000 && alpha != -10000) {
        if (const HashEntry* entry = table.find(key); entry && entry->depth >= depth) {
            int score = entry->score;
            if (entry->bound == 1 && score >= beta)
                return beta;
            if (entry->bound == 0) {
                if (score >= beta)
                    return beta;
                if (score <= alpha)
                    return alpha;
                // No move loop runs after an exact hit, so the stored move is entered in the
                // principal variation here.
                recordPv(ply, entry->from, entry->to);
                return score;
            }
            if (entry->bound == -1 && score <= alpha)
                return alpha;
        }
    }
    int childMarks[65] = {};
    // 5. Null move.
    if (!inCheck && ply >= 2 && !inNull && phase.endgame == 0 && alpha != -10000 && alpha != 10000
        && beta != -10000 && beta != 10000) {
        // A pass changes the side to move and lets the en passant right lapse, so both must leave
        // the key.
        std::uint64_t nullKey = key ^ keys.sideKey ^ (epFlag == 1 ? keys.enPassantKey : 0);
        int d = depth - 3;
        int score = d >= 1 ? -searchAtomic<WithoutCheck>(
                        -beta, -alpha, d, ply + 1, childMarks, counts, nullKey, 0, 0, 0, 1)
                           : -quiesceAtomic<WithoutCheck>(
                               -beta, -alpha, 0, ply + 1, childMarks, counts, nullKey, 1, 0);
        // A score beyond 7399 is a king win found after a free move, which is not proof enough for
        // a cutoff.
        if (score >= beta && score >= -7399 && score <= 7399)
            return beta;
    }
    // 6. Moves.
    MoveList& list = plyMoves[ply];
    if constexpr (WithoutCheck) {
        generateBoardMoves(pos, list, engineToMove, marks, false);
        if (ply >= 2 && list.count == 0)
            return 0;
    } else {
        const bool stalemated = generateAtomicMoves(pos, list, engineToMove, marks);
        // The short-list pre-check knows nothing of explosions; the root decides by atomic rules.
        if (ply == 1)
            keepLegalAtomicRootMoves(list);
        else if (stalemated)
            return 0;
    }
    // The other side's king. It can be looked up once, since the side to move cannot move it; 0
    // means it is absent, and then no move gives check.
    const int kingSquare = pos.findPiece(engineToMove ? 12 : 6);
    const bool noMoves = list.count == 0;
    if (ply == 1)
        rootHadNoMove = noMoves;
    const int n = list.count;
    int bestMoveFrom = 0, bestMoveTo = 0, raised = 0, abortIndex = 0, ordering = 1;
    // Starts below alpha so that a first move left unsearched by an abort cannot raise alpha or
    // cause a cutoff.
    int score = alpha - 1;
    // 8. The move loop.
    for (int i = 1; i <= n; ++i) {
        // Ordering is done one entry at a time, as a cutoff often makes the rest needless. After a
        // table move is placed first, captures and killers are picked from the second entry on;
        // once the picker answers 0, the remaining moves keep their generated order.
        if (ply >= 2 && ordering) {
            int found = 0;
            if (i == 1) {
                const HashEntry* entry = table.find(key);
                if (entry && entry->from != 70)
                    orderHashMoveFirst<false>(key, list, found);
            }
            if (!found)
                ordering = orderBestCaptureNext(list, ply, i, counts);
        }
        if (ply == 1 && i == 1)
            orderPreviousBestFirst(list);
        const int from = list.from[i], to = list.to[i];
        const int mover = pos.board[from];
        // A capturing king blows itself up. The move keeps its slot, so rootScores stays aligned
        // with the list, at a score below any other result.
        if (!WithoutCheck && ply == 1 && (mover == 6 || mover == 12) && pos.board[to] != 0) {
            rootScores[depth][i] = -20000;
            continue;
        }
        std::uint64_t moveKey = key;
        if (mover == 4 || mover == 10 || mover == 6 || mover == 12)
            moveKey = updateCastleKeyAtomic(keys, pos, moveKey, from);
        MakeRecord rec;
        makeMove(pos, engineToMove, rec, from, to, childMarks, 0);
        const int captured = pos.board[to];
        pos.board[to] = pos.board[from];
        pos.board[from] = 0;
        const int moving = pos.board[to];
        const bool pawn = moving == 1 || moving == 7;
        const int childEp = pos.doubleStepBesideEnemyPawn(from, to);
        std::uint64_t childKey = updateKeyAtomic(
            keys, pos, moveKey, from, to, captured, rec.promoted, epFlag, childEp);
        Explosion ex;
        bool exploded = false;
        int outcome = 0;
        // A pawn that changes column onto an empty square has captured en passant: 37 to 44 leaves
        // `captured` at 0 but still explodes.
        if (captured || (pawn && column(from) != column(to))) {
            exploded = true;
            childKey = explodeCapture(pos, keys, to, engineToMove, ex, childKey);
            // When both kings go, the form without check counts a win and the other a loss. Losing
            // the own king scores near -8000 or -9000, below the roughly -7500 of being beaten by
            // a reply, so such a move ranks last.
            if (ex.enemyKingExploded && (WithoutCheck || !ex.ownKingExploded)) {
                outcome = 1;
                score = 7500 - ply;
            } else if (ex.ownKingExploded) {
                outcome = -1;
                score = ex.ownKingExploded == 2 ? ply - 9000 : ply - 8000;
            }
        }
        // Tested after the explosion, so a line opened by the removed pieces counts as check.
        const int givesCheck = kingSquare ? pos.isKingAttacked(kingSquare) : 0;
        const bool enemyKingTaken = captured == (engineToMove ? 12 : 6);
        if (!aborted() && outcome == 0 && !enemyKingTaken) {
            // The extension passes the depth on undiminished. At depth 1, a check at ply 2 gets a
            // full node at ply 3, whose own checking reply then drops into the capture search.
            if (givesCheck && !extended && kAtomicCheckLevel <= ply)
                score = -searchAtomic<WithoutCheck>(-beta, -alpha, depth, ply + 1, childMarks,
                    counts, childKey, 1, 1, childEp, inNull);
            else if (depth >= 2)
                score = -searchAtomic<WithoutCheck>(-beta, -alpha, depth - 1, ply + 1, childMarks,
                    counts, childKey, givesCheck, 0, childEp, inNull);
            else
                score = -quiesceAtomic<WithoutCheck>(
                    -beta, -alpha, 0, ply + 1, childMarks, counts, childKey, inNull, childEp);
        }
        const bool ownKingSafe = !exploded || ex.ownKingExploded == 0;
        // Taking the other king wins; with check only a move that keeps the own king is played.
        const bool takesKing = enemyKingTaken && (WithoutCheck || ownKingSafe);
        // Must run while the move is still on the board, because repeatsHistory looks at the
        // working position. Taking the king comes second and so overrides a repetition.
        if (ply == 1) {
            if (history->size() >= 1 && repeatsHistory())
                score = 0;
            if (takesKing)
                score = 10000;
        }
        if (aborted() && abortIndex == 0)
            abortIndex = i;
        if (ply == 1) {
            rootScores[depth][i] = score;
            // A tie-break for the root choice alone: `score` itself, and with it alpha, keeps
            // -7498.
            if (score == -7498 && moving == 6 && pos.isKingAttacked(to))
                rootScores[depth][i] = -7499;
        }
        // Undone in reverse order: the explosion gives back the capturing piece on `to` before
        // that piece returns to `from`.
        if (exploded)
            restoreExplosion(pos, to, ex);
        pos.board[from] = pos.board[to];
        pos.board[to] = captured;
        unmakeMove(pos, engineToMove, rec, from, to, childMarks, 0);
        // The board is already restored, so an empty `to` means a move without a piece on its
        // target. The test against the first killer keeps the two slots different.
        if (score >= beta && pos.board[to] == 0
            && !(killer1From[ply] == from && killer1To[ply] == to)) {
            killer2From[ply] = killer1From[ply];
            killer2To[ply] = killer1To[ply];
            killer1From[ply] = from;
            killer1To[ply] = to;
        }
        if (!aborted()) {
            // Nothing beats winning at once, so the other moves are skipped. Generated moves may
            // leave a king en prise; this return is what refutes them one ply later.
            if (ply >= 2 && (outcome == 1 || takesKing))
                return 7500;
            if (score > alpha) {
                alpha = score;
                bestMoveFrom = from;
                bestMoveTo = to;
                raised = 1;
            }
            if (score >= beta) {
                if (!inNull && beta != 10000 && alpha != -10000)
                    table.store(key, from, to, 1, depth, beta);
                if (ply >= 2)
                    return beta;
            }
        }
        if (aborted())
            break;
    }
    // 9. No moves at all.
    if (noMoves) {
        list.add(2, 2);
        if (ply == 1)
            rootScores[depth][1] = alpha;
    }
    // 10. Principal variation.
    if (raised && (abortIndex == 0 || abortIndex >= 2))
        recordPv(ply, bestMoveFrom, bestMoveTo);
    int result = alpha;
    if (ply == 1)
        result = pickRootMove(list, aborted(), abortIndex, depth);
    // 12. Store.
    if (beta != 10000 && alpha != -10000 && !inNull)
        table.store(
            key, raised ? bestMoveFrom : 0, raised ? bestMoveTo : 0, raised ? 0 : -1, depth, alpha);
    if (ply == 1)
        return result;
    // Makes nearer wins worth more. A king taken at ply 3 returns 7500, ply 2 turns -7500 into
    // -7499 and the root sees 7499; taken at ply 5, it reaches the root as 7498.
    return alpha < -7400 ? alpha + 1 : alpha;
}

// Searches captures, promotions and, at level 0, quiet threats to the king, until the side prefers
// to stand still. `level` counts down from 0. The key is passed on unchanged by these moves, so it
// fits the position only at level 0; deeper levels neither probe nor store.
template <bool WithoutCheck>
int Search::quiesceAtomic(int alpha, int beta, int level, int ply, const int marks[65],
    int counts[65], std::uint64_t key, int inNull, int)
{
    const bool engineToMove = ply % 2 == 1;
    ++nodeCount;
    clockTest();
    if (aborted() && iterationDepth >= 2)
        return 0;
    if (alpha < -7400 && alpha != -10000)
        alpha -= 1;
    if (level == 0 && beta != 10000 && alpha != -10000 && !inNull) {
        if (const HashEntry* entry = table.find(key); entry && entry->depth >= 0) {
            int score = entry->score;
            if (entry->bound == 0)
                return std::clamp(score, alpha, beta);
            if (entry->bound == -1 && score <= alpha)
                return alpha;
            if (entry->bound == 1 && score >= beta)
                return beta;
        }
    }
    // The side may decline every capture, so the static score is a floor for the result.
    const int s = evaluateAtomic(pos, phase, (ply + 1) % 2);
    if (s >= beta)
        return beta;
    int best = std::max(s, alpha);
    if (ply >= kMaxPly)
        return best;
    MoveList& list = plyMoves[ply];
    generateBoardMoves(pos, list, engineToMove, marks, false);
    int ordering = 1;
    for (int i = 1; i <= list.count; ++i) {
        if (ordering)
            ordering = orderBestCaptureNext(list, ply, i, counts);
        const int from = list.from[i], to = list.to[i];
        // Changes the pawn before it moves, which is why the undo below must put the pawn's code
        // back on `from`.
        const int promoted = pos.promotePawnToQueen(from, to);
        const int captured = pos.board[to];
        pos.board[to] = pos.board[from];
        pos.board[from] = 0;
        const bool searchIt
            = captured || promoted || (level == 0 && isQuietThreatToKing(from, to, captured, s));
        Explosion ex;
        bool exploded = false;
        int outcome = 0, score = 0;
        bool scored = false;
        if (captured) {
            exploded = true;
            explodeCapture(pos, keys, to, engineToMove, ex, key);
            if (ex.enemyKingExploded && (WithoutCheck || !ex.ownKingExploded)) {
                outcome = 1;
                score = 7500 - ply;
                scored = true;
            } else if (ex.ownKingExploded) {
                outcome = -1;
                score = ex.ownKingExploded == 2 ? ply - 9000 : ply - 8000;
                scored = true;
            }
        }
        const bool enemyKingTaken = captured == (engineToMove ? 12 : 6);
        const bool ownKingSafe = !exploded || ex.ownKingExploded == 0;
        if (searchIt && outcome == 0 && ownKingSafe && !enemyKingTaken) {
            // Counts the captures made on this square along the current line for
            // orderBestCaptureNext. The array is shared by the whole search, so each increment
            // needs its matching decrement.
            if (captured)
                ++counts[to];
            score = -quiesceAtomic<WithoutCheck>(
                -beta, -best, level - 1, ply + 1, kNoMarks, counts, key, inNull, 0);
            if (captured)
                --counts[to];
            scored = true;
        }
        if (exploded)
            restoreExplosion(pos, to, ex);
        pos.board[from] = pos.board[to];
        pos.board[to] = captured;
        if (promoted)
            pos.board[from] = engineToMove ? 1 : 7;
        if (!aborted() && (outcome == 1 || (enemyKingTaken && (WithoutCheck || ownKingSafe))))
            return 7500;
        if (scored && score >= beta)
            return beta;
        if (!aborted() && scored && score > best)
            best = score;
        if (aborted())
            break;
    }
    return best < -7400 ? best + 1 : best;
}

// The driver calls both forms from another source file, so they must be instantiated here, where
// the template bodies are; quiesceAtomic is called only from these and follows implicitly.
template int Search::searchAtomic<false>(
    int, int, int, int, const int[65], int[65], std::uint64_t, int, int, int, int);
template int Search::searchAtomic<true>(
    int, int, int, int, const int[65], int[65], std::uint64_t, int, int, int, int);

} // namespace corvane::quorix
