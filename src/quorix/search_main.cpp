// The main search (normal chess, Chess960, crazyhouse, three-check): negamax alpha-beta with
// fail-hard bounds, table, null move, check extension and killers, and its capture search with
// static-exchange and margin pruning. Odd plies are the engine's moves. Every make is undone
// before a node returns, so board, castle squares, castled flags, check counts and hands are the
// same on return.
#include "quorix/search.h"

#include "quorix/crazyhouse_hands.h"
#include "quorix/move_generation.h"
#include "quorix/static_exchange.h"

#include <algorithm>
#include <cstring>

namespace corvane::quorix {

namespace {

    // Searches all moves to a given depth in searchMain and then follows captures in quiesceMain
    // until the position is quiet. Both work on the one shared position and return the value for
    // the side to move, which the parent negates. Hands and pawn lists go down by pointer:
    // searchMain copies them for its node, quiesceMain edits the caller's arrays and restores
    // them. Moves may leave the king attacked; the reply that takes it returns 15000, and that is
    // how illegal moves and mates come to light.
    constexpr int kCrazyhouseCheckLevel = 1;
    const int kNoMarks[65] = {};

} // namespace

// Expects marks, key, hands and pawn lists to match the board. nullFlag is inherited by the whole
// subtree below a null move.
template <Variant V>
int Search::searchMain(int alpha, int beta, int depth, int ply, const int marks[65],
    std::uint64_t key, int inCheck, int epFlag, int nullFlag, const int eHand[32],
    const int oHand[32], const int ePawns[17], const int oPawns[17])
{
    constexpr bool kHouse = V == Variant::crazyhouse;
    constexpr bool kThreeCheck = V == Variant::threeCheck;
    const bool engineToMove = ply % 2 == 1;
    // 1-3. Clock, abort, node count.
    clockTest();
    // The 0 is a filler that the guards on !aborted() below keep out of the table. The root is
    // exempt because it still has to choose a move.
    if (ply >= 2 && aborted() && iterationDepth >= 2)
        return 0;
    ++nodeCount;
    // 4. Mate window.
    if (alpha > -30000 && alpha < -14900)
        alpha -= 1;
    // The window opens by one because a lost score gains one point at the end of this function. A
    // mated node, whose moves all score -15000, returns -14999 and its parent sees 14999; a mate
    // one move longer arrives as 14998, so the shorter mate wins.
    if (beta > 14900 && beta < 30000)
        beta += 1;
    if (ply >= kMaxPly) {
        int e = kHouse ? evaluateCrazyhouse(pos, eHand, oHand, (ply + 1) % 2)
                       : evaluateNormal<kThreeCheck>(pos, phase, (ply + 1) % 2);
        return std::clamp(e, alpha, beta);
    }
    // 5. The node's own copies of hands and pawn lists.
    int myEHand[32], myOHand[32], myEPawns[17], myOPawns[17];
    // The sizes are taken from the local arrays, since the parameters are mere pointers. The
    // copies are needed because moves and the slot 0 marker write to them.
    std::memcpy(myEHand, eHand, sizeof myEHand);
    std::memcpy(myOHand, oHand, sizeof myOHand);
    std::memcpy(myEPawns, ePawns, sizeof myEPawns);
    std::memcpy(myOPawns, oPawns, sizeof myOPawns);
    const Hands hands { myEHand, myOHand, myEPawns, myOPawns };
    // 6. Table probe.
    if (alpha != -30000 && beta != 30000 && ply >= 2 && !nullFlag) {
        if (const HashEntry* entry = table.find(key); entry && entry->depth >= depth) {
            int score = entry->score;
            if (entry->bound == 1 && score >= beta)
                return beta;
            if (entry->bound == -1 && score <= alpha)
                return alpha;
            if (entry->bound == 0) {
                if (score <= alpha)
                    return alpha;
                if (score >= beta)
                    return beta;
                // This return skips the loop, so the variation has to be recorded here.
                recordPv(ply, entry->from, entry->to);
                return score;
            }
        }
    }
    // 7. Null move.
    if (!inCheck && rootDepth >= 3 && beta != 30000 && ply >= 2 && phase.endgame == 0
        && alpha >= -14899 && alpha <= 14899 && !nullFlag) {
        // Passing is ruled out in check, where the reply would take the king, and in the endgame,
        // where having to move can itself be the drawback.
        captureSquare[ply] = 0;
        // A pass changes the side to move and lets the en passant right lapse, so both leave their
        // trace in the key.
        std::uint64_t nullKey = key ^ keys.sideKey ^ (epFlag == 1 ? keys.enPassantKey : 0);
        int score;
        if (depth - 3 <= 0) {
            // Slot 0 must return to 0 after the call, because the same copies serve the moves
            // searched later in this node.
            myEHand[0] = myOHand[0] = -1;
            score = -quiesceMain<V>(-beta, -alpha, 0, ply + 1, kNoMarks, nullKey, 1, myEHand,
                myOHand, myEPawns, myOPawns);
            myEHand[0] = myOHand[0] = 0;
        } else {
            // The flag of 1 allows one pass per line and keeps the nodes below away from table,
            // killers and principal variation. Depth 5 leaves 2 for this search; depth 3 or less
            // goes to the capture search.
            score = -searchMain<V>(-beta, -alpha, depth - 3, ply + 1, kNoMarks, nullKey, 0, 0, 1,
                myEHand, myOHand, myEPawns, myOPawns);
        }
        if (score >= beta)
            return beta;
    }
    // 8-10. Moves, king squares.
    MoveList& list = plyMoves[ply];
    generateMainMoves<V>(pos, list, engineToMove, marks, 0, engineToMove ? myEHand : myOHand);
    if (ply == 1)
        keepLegalRootMoves(list);
    const int kingSquare = pos.findPiece(engineToMove ? 12 : 6);
    const int ownKing = pos.findPiece(engineToMove ? 6 : 12);
    const bool noMoves = list.count == 0;
    if (ply == 1)
        rootHadNoMove = noMoves;
    if (noMoves) {
        // A placeholder keeps the list non-empty while count stays 0, so the loop does not run.
        list.add(2, 2);
        if (ply == 1)
            rootScores[depth][1] = alpha;
    }
    const int count = noMoves ? 0 : list.count;

    int bestMoveFrom = 0, bestMoveTo = 0;
    int raised = 0, abortIndex = 0;
    int legalFound = 0;
    int score = alpha - 1;
    int childMarks[65];
    std::memcpy(childMarks, kNoMarks, sizeof childMarks);
    int picking = 1;
    // 11. The move loop.
    for (int i = 1; i <= count; ++i) {
        if (ply >= 2) {
            if (i == 1) {
                int found = 0;
                // The table's move is tried before the picker runs; from i = 2 on the picker
                // orders the rest until it returns 0, after which list order is kept.
                orderHashMoveFirst<V == Variant::chess960>(key, list, found);
                if (!found)
                    picking
                        = kHouse ? pickNextMoveHouse(list, ply, 1) : pickNextMoveMain(list, ply, 1);
            } else if (picking) {
                picking = kHouse ? pickNextMoveHouse(list, ply, i) : pickNextMoveMain(list, ply, i);
            }
        } else if (i == 1) {
            orderPreviousBestFirst(list);
        }
        const int from = list.from[i], to = list.to[i], castleCode = list.castle[i];
        MainMove made;
        makeMainMove<kHouse>(pos, engineToMove, from, to, castleCode, childMarks, hands, made);
        const MakeRecord& rec = made.rec;
        const int captured = made.captured;
        const int moving = pos.board[to];
        captureSquare[ply] = captured ? to : 0;
        const int childEp = pos.doubleStepBesideEnemyPawn(from, to);
        // Each pair yields at most one code for the key update, with 0 when no right was lost.
        const int castleA = rec.lostR1c ? 1 : (rec.lostR1p ? 3 : 0);
        const int castleB = rec.lostR2c ? 2 : (rec.lostR2p ? 4 : 0);
        const int givesCheck = pos.isKingAttacked(kingSquare);
        int checkIndex = 0, thirdCheck = 0;
        if (kThreeCheck && givesCheck) {
            int& checks = engineToMove ? pos.engineChecks : pos.opponentChecks;
            ++checks;
            // The engine's first two checks give 1 and 2, the opponent's 3 and 4; a third gives 0,
            // as the game ends there.
            checkIndex = checks >= 3 ? 0 : (engineToMove ? checks : checks + 2);
            if (checks == 3) {
                int myKing = (moving == 6 || moving == 12) ? to : ownKing;
                // The third check wins only if the mover's own king is not left attacked, since
                // the move would be illegal otherwise.
                thirdCheck = !pos.isKingAttacked(myKing);
            }
        }
        // One legal move is enough to rule out stalemate, so the test stops at the first. A king
        // that has just moved stands on the target square.
        if (!legalFound) {
            int myKing = (moving == 6 || moving == 12) ? to : ownKing;
            // The attack test ignores kings, so a king step next to the other king is tested
            // apart: it is just as illegal.
            legalFound
                = !pos.isKingAttacked(myKing) && !pos.isNextTo(myKing, engineToMove ? 12 : 6, 1);
        }
        const std::uint64_t childKey = updateKeyMain<V>(keys, pos, key, from, to, captured,
            rec.promoted, castleA, castleB, epFlag, childEp, rec.enPassantCapture, checkIndex,
            castleCode, myEHand, myOHand, myEPawns, myOPawns, made.hand);
        // The search of the move.
        const bool kingTaken = to == kingSquare && from > 0;
        if (!aborted() && !kingTaken && !thirdCheck) {
            // A check is extended only if this node is not itself in check, so a check that
            // answers a check costs depth as usual. Under the last condition chess level 7, with
            // depthLimit 6, still extends, while a timed game with 25 does not.
            const bool extend = !inCheck && givesCheck
                && ((kThreeCheck && ply >= 2) || (kHouse && ply >= kCrazyhouseCheckLevel)
                    || (checkExtendMode == 1 && depthLimit <= 6));
            if (extend) {
                // The depth is passed on unreduced, which makes this the extension.
                score = -searchMain<V>(-beta, -alpha, depth, ply + 1, childMarks, childKey,
                    givesCheck, childEp, nullFlag, myEHand, myOHand, myEPawns, myOPawns);
            } else if (depth >= 2) {
                score = -searchMain<V>(-beta, -alpha, depth - 1, ply + 1, childMarks, childKey,
                    givesCheck, childEp, nullFlag, myEHand, myOHand, myEPawns, myOPawns);
            } else {
                myEHand[0] = myOHand[0] = -1;
                score = -quiesceMain<V>(-beta, -alpha, 0, ply + 1, childMarks, childKey, nullFlag,
                    myEHand, myOHand, myEPawns, myOPawns);
                myEHand[0] = myOHand[0] = 0;
            }
        }
        if (ply == 1) {
            if (repeatsHistory())
                score = 0;
            // 14999 means the opponent has no way out after this move. If the move gives no check,
            // that is stalemate and counts as a draw. The test needs the move still on the board.
            if (score == 14999 && !kHouse && !kThreeCheck && !pos.isKingAttacked(kingSquare))
                score = 0;
        }
        if (thirdCheck)
            score = 15000 - ply;
        if (aborted() && abortIndex == 0)
            abortIndex = i;
        if (ply == 1) {
            rootScores[depth][i] = score;
            int myKing = moving == 6 ? to : ownKing;
            if (score == -14998 && pos.isKingAttacked(myKing))
                rootScores[depth][i] = -14999;
        }
        unmakeMainMove<kHouse>(pos, engineToMove, from, to, castleCode, childMarks, hands, made);
        if (kThreeCheck && givesCheck)
            --(engineToMove ? pos.engineChecks : pos.opponentChecks);
        // Comes after the undo, so the board is intact on return. The parent reads -15000, below
        // what its legal moves score.
        if (ply >= 2 && (kingTaken || thirdCheck))
            return 15000;
        if (score > alpha) {
            alpha = score;
            bestMoveFrom = from;
            bestMoveTo = to;
            raised = 1;
        }
        if (score >= beta) {
            if (beta != 30000 && score != -30000 && !nullFlag && !aborted()) {
                // A deeper result for the same position is kept rather than replaced by this
                // shallower bound.
                const HashEntry* held = table.find(key);
                if (!(held && held->depth > depth))
                    table.store(key, from, to, 1, depth, beta);
            }
            // The move is already taken back, so an empty target square shows that it was no
            // ordinary capture.
            if (pos.board[to] == 0 && !nullFlag)
                storeKillerMove(ply, from, to);
            // The root goes on, so that later moves are scored as well.
            if (ply >= 2)
                return beta;
        }
    }
    // 12. After the loop. A side without a legal move that is not in check is stalemated: a draw
    // in these variants, at every ply.
    if (ply >= 2 && !legalFound && !aborted() && !pos.isKingAttacked(ownKing))
        return std::clamp(0, alpha, beta);
    if (beta != 30000 && alpha != -30000 && !nullFlag && !aborted()) {
        // A raised alpha is exact, because a cutoff below the root has already returned. Otherwise
        // it is an upper bound without a best move, and 70 lies off the board's squares 1 to 64.
        if (raised)
            table.store(key, bestMoveFrom, bestMoveTo, 0, depth, alpha);
        else
            table.store(key, 70, 70, -1, depth, alpha);
    }
    if (!nullFlag && raised && (!aborted() || abortIndex > 1))
        recordPv(ply, bestMoveFrom, bestMoveTo);
    if (ply == 1)
        return pickRootMove(list, aborted(), abortIndex, depth);
    // Makes a lost score one point milder per node of the losing side, so the longer defence is
    // preferred.
    if (alpha > -30000 && alpha < -14900)
        return alpha + 1;
    return alpha;
}

// Searches captures only, with the static value as a floor, since a side need not capture. The
// level is 0 on entry from searchMain and -1 further down.
template <Variant V>
int Search::quiesceMain(int alpha, int beta, int level, int ply, const int marks[65],
    std::uint64_t key, int noProbe, int eHand[32], int oHand[32], int ePawns[17], int oPawns[17])
{
    constexpr bool kHouse = V == Variant::crazyhouse;
    constexpr bool kThreeCheck = V == Variant::threeCheck;
    const bool engineToMove = ply % 2 == 1;
    // 1-2. Node count, clock, abort.
    ++nodeCount;
    clockTest();
    if (aborted() && iterationDepth >= 2)
        return 0;
    // 3. Table probe, only in the first node of the capture search.
    if (alpha >= -6999 && beta <= 6999 && level == 0 && noProbe == 0) {
        // The entry's depth is not compared: searchMain stores at depth 1 or more, which outranks
        // a capture search. The window test above keeps out mate scores.
        if (const HashEntry* entry = table.find(key)) {
            int score = entry->score;
            if (entry->bound == -1 && score <= alpha)
                return alpha;
            if (entry->bound == 1 && score >= beta)
                return beta;
            if (entry->bound == 0 && score > alpha && score < beta)
                return score;
        }
    }
    // 4. Stand pat.
    const int e = kHouse ? evaluateCrazyhouse(pos, eHand, oHand, (ply + 1) % 2)
                         : evaluateNormal<kThreeCheck>(pos, phase, (ply + 1) % 2);
    // The side to move already has enough without capturing.
    if (e >= beta)
        return beta;
    alpha = std::max(alpha, e);
    if (ply >= kMaxPly)
        return alpha;
    // 5-6. Captures (the hands handed down have slot 0 = -1, so no drops), king square.
    MoveList& list = plyMoves[ply];
    generateMainMoves<V>(pos, list, engineToMove, marks, 1, engineToMove ? eHand : oHand);
    const int kingSquare = pos.findPiece(engineToMove ? 12 : 6);
    // Looked up when first needed, which is just for a third check.
    int ownKing = -1;
    int picking = 1;
    // 7. The move loop.
    for (int i = 1; i <= list.count; ++i) {
        if (picking)
            picking = pickNextMoveMain(list, ply, i);
        const int from = list.from[i], to = list.to[i];
        if (from < 1)
            continue;
        HandRecord hand;
        // Has to see the captured piece before it is overwritten; its undo therefore follows the
        // board's.
        if (kHouse)
            hand.slot
                = captureToHand(pos, eHand, oHand, ePawns, oPawns, from, to, hand.removedSquare);
        // A pawn reaching the last row becomes a queen, in crazyhouse too (tracked by the pawn
        // list as a promoted pawn).
        const int promoted = pos.promotePawnToQueen(from, to);
        // Read after the promotion, which replaces the pawn on its starting square; the undo must
        // put the pawn back itself.
        const int captured = pos.board[to];
        pos.board[to] = pos.board[from];
        pos.board[from] = 0;
        int givesCheck = 0;
        if (kThreeCheck && pos.isKingAttacked(kingSquare)) {
            givesCheck = 1;
            int& checks = engineToMove ? pos.engineChecks : pos.opponentChecks;
            ++checks;
            if (checks == 3) {
                if (ownKing < 0)
                    ownKing = pos.findPiece(engineToMove ? 6 : 12);
                int moving = pos.board[to];
                int myKing = (moving == 6 || moving == 12) ? to : ownKing;
                if (!pos.isKingAttacked(myKing)) {
                    // This early return has to undo everything the end of the loop body would:
                    // pieces, promoted pawn, hand and check count.
                    pos.board[from] = pos.board[to];
                    pos.board[to] = captured;
                    if (promoted)
                        pos.board[from] = engineToMove ? 1 : 7;
                    if (kHouse)
                        undoCaptureToHand(pos, eHand, oHand, ePawns, oPawns, from, to,
                            hand.removedSquare, hand.slot);
                    --checks;
                    return 15000;
                }
            }
        }
        bool searched = false;
        if (to != kingSquare && !aborted()) {
            if (kHouse) {
                // In crazyhouse captures are searched without the pruning below.
                searched = captured != 0;
            } else {
                if (captured != 0 || promoted) {
                    const int g = kExchangeValue[captured];
                    // With alpha 300 and a static value of 100, winning 100 gives 200, under the
                    // 250 needed, and is skipped without working out the exchange.
                    if (g + e < alpha - 50)
                        searched = false;
                    else if (promoted && e + 1050 > alpha)
                        searched = true;
                    else {
                        // The move is on the board, so the exchange gives what the opponent wins
                        // back. With the same alpha and static value, taking 300 and losing 300
                        // nets 0 and is dropped, while taking 300 for free reaches 400 and is
                        // searched.
                        const int n = g - staticExchange(pos, to);
                        searched = !(n < 0 || n + e < alpha - 50);
                    }
                }
                // In three-check a checking move is searched even if it loses material.
                if (kThreeCheck && givesCheck)
                    searched = true;
            }
        }
        int score = 0;
        // The key is passed on unchanged, which does no harm because level -1 keeps the child from
        // probing with it.
        if (searched)
            score = -quiesceMain<V>(
                -beta, -alpha, -1, ply + 1, kNoMarks, key, noProbe, eHand, oHand, ePawns, oPawns);
        pos.board[from] = pos.board[to];
        pos.board[to] = captured;
        if (promoted)
            pos.board[from] = engineToMove ? 1 : 7;
        if (kHouse)
            undoCaptureToHand(
                pos, eHand, oHand, ePawns, oPawns, from, to, hand.removedSquare, hand.slot);
        if (givesCheck)
            --(engineToMove ? pos.engineChecks : pos.opponentChecks);
        if (searched && score > alpha)
            alpha = score;
        // The king could be taken, so the move before this one was illegal; tested after the undo.
        if (to == kingSquare)
            return 15000;
        if (searched && score >= beta)
            return beta;
    }
    return alpha;
}

// The driver picks one of these at the search entry.
using SearchMain = int(int, int, int, int, const int[65], std::uint64_t, int, int, int,
    const int[32], const int[32], const int[17], const int[17]);
// These also instantiate quiesceMain for the same variants.
template SearchMain Search::searchMain<Variant::chess>;
template SearchMain Search::searchMain<Variant::chess960>;
template SearchMain Search::searchMain<Variant::crazyhouse>;
template SearchMain Search::searchMain<Variant::threeCheck>;

} // namespace corvane::quorix
