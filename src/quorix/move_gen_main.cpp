// Pseudo-legal move generation of the main search (normal chess, Chess960, crazyhouse,
// three-check), the generator it shares with the atomic search, and the main make and unmake. A
// move may leave the mover's king attacked; the reply that takes the king refutes it. The search
// moves the piece itself between make and unmake.
#include "quorix/quorix_engine.h"

namespace corvane::quorix {

namespace {

    // Bishop rays in generation order +9, +7, -7, -9 and rook rays +8, -8, +1, -1, as indexes of
    // the ray tables (diagonal +9, -7, -9, +7; straight +8, +1, -8, -1).
    constexpr int kBishopOrder[4] = { 1, 4, 2, 3 };
    constexpr int kRookOrder[4] = { 1, 3, 2, 4 };

    // A step and the squares and columns it may start from without leaving the board.
    struct Step {
        int step, minSquare, maxSquare, minColumn, maxColumn;
    };
    // The column limits catch wraps that the square limits let through: +15 from 9 would land on
    // 24, going from column 0 to column 7, so it needs a start column of at least 1.
    constexpr Step kKnightSteps[8] = {
        { 15, 1, 49, 1, 7 },
        { 17, 1, 47, 0, 6 },
        { 6, 1, 58, 2, 7 },
        { 10, 1, 54, 0, 5 },
        { -17, 18, 64, 1, 7 },
        { -15, 16, 64, 0, 6 },
        { -6, 7, 64, 0, 5 },
        { -10, 11, 64, 2, 7 },
    };

    // The table order is also the order in which the king's moves enter the list, so reordering
    // the rows changes the search order.
    constexpr Step kKingSteps[8] = {
        { 8, 1, 56, 0, 7 },
        { 9, 1, 55, 0, 6 },
        { 7, 1, 57, 1, 7 },
        { 1, 1, 63, 0, 6 },
        { -1, 2, 64, 1, 7 },
        { -7, 8, 64, 0, 6 },
        { -9, 10, 64, 1, 7 },
        { -8, 9, 64, 0, 7 },
    };

} // namespace

// Shared by both sides: `own` is the mover's piece offset (0 engine, 6 opponent).
// `sharedRules` selects the generator shared with the atomic search: castling without attack
// tests, no Chess960 castles and no drops.
template <bool Engine>
static void generateMain(QuorixEngine& e, MoveList& list, const int marks[65], int captureSearch,
    const int hand[32], bool sharedRules = false, bool sharedCastleTests = false)
{
    const int* board = e.pos.board;
    constexpr int own = Engine ? 0 : 6;
    auto enemy = [](int code) { return Engine ? isOpponentPiece(code) : isEnginePiece(code); };
    auto free = [&](int t) { return board[t] == 0 || enemy(board[t]); };
    // Walks one ray to the edge: empty squares and the first enemy man are targets.
    auto slide = [&](int s, const int rays[5][65], int d) {
        // Entry 0 of a ray holds its step and entry s the number of squares from s to the edge, so
        // the walk needs no other board test.
        const int step = rays[d][0];
        for (int n = 1, t = s + step; n <= rays[d][s]; ++n, t += step) {
            if (board[t] != 0) {
                if (enemy(board[t]))
                    list.add(s, t);
                return;
            }
            list.add(s, t);
        }
    };
    list.reset();
    for (int s = 1; s <= 64; ++s) {
        int piece = board[s] - own;
        // Taking off the offset leaves 1 to 6 only for the mover's men. In the opponent's pass a
        // rook coded 10 becomes 4, while an engine rook coded 4 becomes -2 and is skipped.
        if (board[s] == 0 || piece < 1 || piece > 6)
            continue;
        int c = column(s);
        switch (piece) {
        case 1:
            if constexpr (Engine) {
                // There is no edge test here: the code relies on no engine pawn standing on 57 to
                // 64, where s + 8 would pass the last square.
                if (board[s + 8] == 0) {
                    list.add(s, s + 8);
                    // This test is nested in the single step, so a man on either square stops the
                    // double step.
                    if (s <= 16 && board[s + 16] == 0)
                        list.add(s, s + 16);
                }
                if (c != 7 && enemy(board[s + 9]))
                    list.add(s, s + 9);
                // En passant needs both the mark and the pawn beside. After an opponent pawn goes
                // from 51 to 35, square 43 is marked 7; an engine pawn on 34 then sees the mark at
                // 34 + 9 and the pawn at 34 + 1.
                if (c != 7 && marks[s + 9] == 7 && board[s + 1] == 7)
                    list.add(s, s + 9);
                if (c != 0 && enemy(board[s + 7]))
                    list.add(s, s + 7);
                if (c != 0 && marks[s + 7] == 7 && board[s - 1] == 7)
                    list.add(s, s + 7);
            } else {
                if (board[s - 8] == 0) {
                    list.add(s, s - 8);
                    if (s >= 49 && board[s - 16] == 0)
                        list.add(s, s - 16);
                }
                if (c != 7 && enemy(board[s - 7]))
                    list.add(s, s - 7);
                // The mirror case: an engine pawn going from 10 to 26 marks 18 with 1, and an
                // opponent pawn on 25 can take it by moving to 25 - 7.
                if (c != 7 && marks[s - 7] == 1 && board[s + 1] == 1)
                    list.add(s, s - 7);
                if (c != 0 && enemy(board[s - 9]))
                    list.add(s, s - 9);
                if (c != 0 && marks[s - 9] == 1 && board[s - 1] == 1)
                    list.add(s, s - 9);
            }
            break;
        case 2:
            for (const Step& k : kKnightSteps)
                if (s >= k.minSquare && s <= k.maxSquare && c >= k.minColumn && c <= k.maxColumn
                    && free(s + k.step))
                    list.add(s, s + k.step);
            break;
        case 6:
            for (const Step& k : kKingSteps)
                if (s >= k.minSquare && s <= k.maxSquare && c >= k.minColumn && c <= k.maxColumn
                    && free(s + k.step))
                    list.add(s, s + k.step);
            break;
        default:
            break;
        }
        // A queen passes both this test and the next, so its diagonal moves are listed before its
        // straight ones.
        if (piece == 3 || piece == 5)
            for (int d : kBishopOrder)
                slide(s, diagonalRays, d);
        if (piece == 4 || piece == 5)
            for (int d : kRookOrder)
                slide(s, straightRays, d);
        if (piece == 6) {
            int kingSquare = Engine ? e.pos.k1c : e.pos.k1p;
            // A castle square of 0 means the right is gone, and a king standing anywhere else may
            // not castle.
            if (s == kingSquare && kingSquare != 0) {
                // The numbers 1 and 2 passed as ply matter only for their parity, which names the
                // side. A capture search drops the normal castles but not the Chess960 ones, and
                // captureSearch filters nothing else here, so quiet moves are listed too.
                if (sharedRules)
                    e.generateNormalCastles(list, Engine ? 1 : 2, sharedCastleTests);
                else if (e.variantChess960)
                    e.generateChess960Castles(list, Engine ? 1 : 2);
                else if (captureSearch == 0)
                    e.generateNormalCastles(list, Engine ? 1 : 2);
            }
        }
    }
    // The short-list stalemate pre-check is not run here: the main search clears its flag
    // before generating and never reads it.
    if (!sharedRules && e.variantCrazyhouse && hand[0] != -1) {
        // Two equal men in hand give the same drops, so each code is expanded once. The codes are
        // not checked against the side to move, so the hand passed in must be the mover's own.
        bool seen[13] = {};
        for (int k = 1; k <= 31; ++k) {
            int code = hand[k];
            if (code < 1 || code > 12 || seen[code])
                continue;
            seen[code] = true;
            bool pawn = code == 1 || code == 7;
            // Pawns may be dropped only on 9 to 56, which keeps them off the first and last rows,
            // as the pawn moves above require.
            for (int t = pawn ? 9 : 1; t <= (pawn ? 56 : 64); ++t)
                if (board[t] == 0)
                    list.add(-code, t);
        }
    }
}

// Lists the two-square king moves toward each rook that still has its castle square. The rook must
// really be there, because capturing a rook does not clear that square in makeMoveMain. With
// testAttacks the king's square, the square crossed and the target must all be unattacked; without
// it attacks are ignored.
void QuorixEngine::generateNormalCastles(MoveList& list, int ply, bool testAttacks)
{
    bool engine = ply % 2 == 1;
    int s = engine ? pos.k1c : pos.k1p;
    int rook = engine ? 4 : 10, king = engine ? 6 : 12;
    int first = engine ? pos.r1c : pos.r1p, second = engine ? pos.r2c : pos.r2p;
    const int* b = pos.board;
    // The king may start on 4 or 5 of its row. From 5, square 2 lies between king and rook and
    // must be empty; from 4, the third square is the corner itself, in column 0, where the rook
    // may stand. The limit s >= 4 keeps s - 3 on the board.
    if (first != 0 && b[first] == rook && s >= 4 && b[s - 1] == 0 && b[s - 2] == 0
        && (b[s - 3] == 0 || column(s - 3) == 0)
        && (!testAttacks
            || (!pos.isKingAttacked(s) && pos.squareSafeForKing(s - 1, king)
                && pos.squareSafeForKing(s - 2, king))))
        list.add(s, s - 2);
    // The same test toward the other corner: from 4, square 7 must be empty, while from 5 the
    // third square is corner 8. The limit s <= 61 keeps s + 3 on the board.
    if (second != 0 && b[second] == rook && s <= 61 && b[s + 1] == 0 && b[s + 2] == 0
        && (b[s + 3] == 0 || column(s + 3) == 7)
        && (!testAttacks
            || (!pos.isKingAttacked(s) && pos.squareSafeForKing(s + 1, king)
                && pos.squareSafeForKing(s + 2, king))))
        list.add(s, s + 2);
}

// The board is seen from the engine's side, so the files run the opposite way for each colour. For
// a White engine code -1 is the g-file, square 2, and -2 the c-file, square 6; for a Black engine
// -1 is the c-file, square 3, and -2 the g-file, square 7. The opponent's targets lie 56 higher.
int QuorixEngine::chess960KingTarget(int ply, int castleCode) const
{
    bool engine = ply % 2 == 1;
    int base = engine ? 0 : 56;
    if (castleCode == -1)
        return base + (pos.engineIsWhite ? 2 : 3);
    return base + (pos.engineIsWhite ? 6 : 7);
}

// The rook ends beside the king's target on the side of the centre: with a White engine 3 next to
// 2, or 5 next to 6.
int QuorixEngine::chess960RookTarget(int ply, int castleCode) const
{
    bool engine = ply % 2 == 1;
    int base = engine ? 0 : 56;
    if (castleCode == -1)
        return base + (pos.engineIsWhite ? 3 : 4);
    return base + (pos.engineIsWhite ? 5 : 6);
}

// Unlike the normal castles, these are always tested for attacks. Each code checks the king's path
// and then the rook's, and both ignore the two castling men themselves, since these leave their
// squares.
void QuorixEngine::generateChess960Castles(MoveList& list, int ply)
{
    bool engine = ply % 2 == 1;
    int ks = engine ? pos.k1c : pos.k1p;
    int rook = engine ? 4 : 10, king = engine ? 6 : 12;
    if (pos.isKingAttacked(ks))
        return;
    for (int code = -1; code >= -2; --code) {
        int rs = engine ? (code == -1 ? pos.r1c : pos.r2c) : (code == -1 ? pos.r1p : pos.r2p);
        if (rs == 0 || pos.board[rs] != rook)
            continue;
        int kt = chess960KingTarget(ply, code), rt = chess960RookTarget(ply, code);
        bool ok = true;
        // A king already on its target has no path to walk. Without this test the loop would start
        // one step past the target and miss its only normal exit.
        if (kt != ks) {
            int step = kt > ks ? 1 : -1;
            for (int t = ks + step; ok; t += step) {
                // Every square the king enters, the target included, must be unattacked; the
                // castling rook may stand on the way.
                ok = (pos.board[t] == 0 || t == rs) && pos.squareSafeForKing(t, king);
                if (t == kt)
                    break;
            }
        }
        if (ok && rt != rs) {
            int step = rt > rs ? 1 : -1;
            for (int t = rs + step; ok; t += step) {
                // With the king on 5, the rook on 8 and a White engine, code -2 sends the king to
                // 6 and the rook to 5, so the rook's path may contain the king.
                ok = pos.board[t] == 0 || pos.board[t] == king;
                if (t == rt)
                    break;
            }
        }
        // The target may equal the king's own square or the rook's, so the move cannot be
        // recognised from its squares; the code tells make and unmake that it is a castle.
        if (ok)
            list.add(ks, kt, code);
    }
}

void QuorixEngine::generateOwnMovesMain(
    MoveList& list, int, const int marks[65], int captureSearch, const int hand[32])
{
    generateMain<true>(*this, list, marks, captureSearch, hand);
}

void QuorixEngine::generateOpponentMovesMain(
    MoveList& list, int, const int marks[65], int captureSearch, const int hand[32])
{
    generateMain<false>(*this, list, marks, captureSearch, hand);
}

void QuorixEngine::generateOwnMoves(MoveList& list, int side, const int marks[65])
{
    // A first entry of -1 means that there is no hand, so no drops are generated.
    static constexpr int noHand[32] = { -1 };
    generateMain<true>(*this, list, marks, 0, noHand, true);
    // This works on the finished list, so it must follow the generation.
    detectStalemateOnShortList(list, side);
}

void QuorixEngine::generateOpponentMoves(MoveList& list, int side, const int marks[65])
{
    static constexpr int noHand[32] = { -1 };
    generateMain<false>(*this, list, marks, 0, noHand, true);
    detectStalemateOnShortList(list, side);
}

// Uses the shared rules like the two generators above, but leaves out their stalemate step and
// lets the caller choose whether castles are tested for attacks.
void QuorixEngine::generateBoardMoves(
    MoveList& list, bool engineSide, const int marks[65], bool castleTestsAttacks)
{
    static constexpr int noHand[32] = { -1 };
    if (engineSide)
        generateMain<true>(*this, list, marks, 0, noHand, true, castleTestsAttacks);
    else
        generateMain<false>(*this, list, marks, 0, noHand, true, castleTestsAttacks);
}

// Handles the side effects of a move while the piece still stands on its from-square and any
// captured man on `to`. An odd ply is the engine's. `from` must be a board square, so the negative
// code of a drop does not belong here.
void QuorixEngine::makeMoveMain(
    int ply, MakeRecord& rec, int from, int to, int childMarks[65], int castleCode)
{
    bool engine = ply % 2 == 1;
    int own = engine ? 0 : 6;
    int piece = pos.board[from] - own;
    // 1. Promotion: the search promotes only to a queen.
    if (piece == 1 && (engine ? to >= 57 : to <= 8)) {
        // The caller then moves a queen instead of a pawn. Returning at once is enough even when
        // the promotion captures, since the man on `to` is left to the caller.
        pos.board[from] = 5 + own;
        rec.promoted = 1;
        return;
    }
    // 2. Chess960 castle.
    if ((castleCode == -1 || castleCode == -2) && variantChess960) {
        makeChess960Castle(ply, rec, from, castleCode);
        return;
    }
    // These are references, so setting them to 0 below removes the right in the position itself.
    int& first = engine ? pos.r1c : pos.r1p;
    int& second = engine ? pos.r2c : pos.r2p;
    int& king = engine ? pos.k1c : pos.k1p;
    // 3. A rook leaving its castle square.
    if (piece == 4) {
        // The old square goes into the record before it is cleared; a rook that moves from any
        // other square costs no right.
        if (from == first && first != 0) {
            (engine ? rec.lostR1c : rec.lostR1p) = first;
            first = 0;
        } else if (from == second && second != 0) {
            (engine ? rec.lostR2c : rec.lostR2p) = second;
            second = 0;
        }
    }
    if (piece == 6) {
        // 4. Normal castle: the rook jumps from its corner next to the king.
        if (from - to == 2 || to - from == 2) {
            int rook = 4 + own;
            // An engine king going from 5 to 3 empties corner 1 and puts the rook on 4; going from
            // 5 to 7 it empties corner 8 and puts the rook on 6.
            if (from - to == 2) {
                pos.board[engine ? 1 : 57] = 0;
                pos.board[to + 1] = rook;
            } else {
                pos.board[engine ? 8 : 64] = 0;
                pos.board[to - 1] = rook;
            }
            (engine ? pos.engineCastled : pos.opponentCastled) = 1;
        }
        // 5. The king's first move ends every castle right of its side.
        if (from == king && king != 0) {
            (engine ? rec.lostK1c : rec.lostK1p) = king;
            // Only squares that are still set are recorded, so the unmake does not revive a right
            // lost earlier in the game.
            if (first)
                (engine ? rec.lostR1c : rec.lostR1p) = first;
            if (second)
                (engine ? rec.lostR2c : rec.lostR2p) = second;
            king = first = second = 0;
        }
        return;
    }
    if (piece != 1)
        return;
    // 6. Double step: mark the square passed for the reply.
    if (to - from == 16 || from - to == 16) {
        // The mark carries the code of the pawn that made the double step, which is what the other
        // side's generator compares with.
        childMarks[engine ? from + 8 : from - 8] = engine ? 1 : 7;
        return;
    }
    // 7. En passant: a diagonal step onto an empty square takes the pawn beside.
    if (column(from) != column(to) && pos.board[to] == 0) {
        rec.enPassantCapture = 1;
        pos.board[engine ? to - 8 : to + 8] = 0;
    }
}

// Expects the same arguments as the make and the piece already back on `from`. Each record field
// is reset once used, so the record can serve the next move.
void QuorixEngine::unmakeMoveMain(
    int ply, MakeRecord& rec, int from, int to, int childMarks[65], int castleCode)
{
    bool engine = ply % 2 == 1;
    int own = engine ? 0 : 6;
    // This comes before the piece is read below, because the man on `from` is still a queen.
    if (rec.promoted) {
        pos.board[from] = 1 + own;
        rec.promoted = 0;
        return;
    }
    if ((castleCode == -1 || castleCode == -2) && variantChess960) {
        unmakeChess960Castle(ply, rec, to, castleCode);
        return;
    }
    // Rights are restored before the castle and en-passant branches, since those return early and
    // a castle also clears rights.
    if (engine) {
        if (rec.lostR1c)
            pos.r1c = rec.lostR1c;
        if (rec.lostR2c)
            pos.r2c = rec.lostR2c;
        if (rec.lostK1c)
            pos.k1c = rec.lostK1c;
        rec.lostR1c = rec.lostR2c = rec.lostK1c = 0;
    } else {
        if (rec.lostR1p)
            pos.r1p = rec.lostR1p;
        if (rec.lostR2p)
            pos.r2p = rec.lostR2p;
        if (rec.lostK1p)
            pos.k1p = rec.lostK1p;
        rec.lostR1p = rec.lostR2p = rec.lostK1p = 0;
    }
    int piece = pos.board[from] - own;
    // Outside the Chess960 codes a king moves two squares only by castling, so the distance alone
    // identifies the move.
    if (piece == 6 && (from - to == 2 || to - from == 2)) {
        if (from - to == 2) {
            pos.board[engine ? 1 : 57] = 4 + own;
            pos.board[to + 1] = 0;
        } else {
            pos.board[engine ? 8 : 64] = 4 + own;
            pos.board[to - 1] = 0;
        }
        (engine ? pos.engineCastled : pos.opponentCastled) = 0;
        return;
    }
    if (rec.enPassantCapture) {
        rec.enPassantCapture = 0;
        // An en-passant target was empty before the move, and the pawn returns to the square
        // beside `from`, not to `to`.
        pos.board[to] = 0;
        if (engine)
            pos.board[to - 8] = 7;
        else
            pos.board[to + 8] = 1;
        return;
    }
    // Clears the mark that the make set, so the other side's replies to the next move do not see
    // it.
    if (piece == 1 && (to - from == 16 || from - to == 16))
        childMarks[engine ? from + 8 : from - 8] = 0;
}

// Moves both king and rook itself, so the caller must leave the king's squares alone for these
// codes.
void QuorixEngine::makeChess960Castle(int ply, MakeRecord& rec, int kingSquare, int castleCode)
{
    bool engine = ply % 2 == 1;
    int& rookSquare
        = engine ? (castleCode == -1 ? pos.r1c : pos.r2c) : (castleCode == -1 ? pos.r1p : pos.r2p);
    int& king = engine ? pos.k1c : pos.k1p;
    int kingCode = engine ? 6 : 12, rookCode = engine ? 4 : 10;
    // Both starting squares are emptied before either man is placed, because a target may be the
    // other man's start. With the king going from 5 to 6 and the rook from 8 to 5, emptying 5 last
    // would erase the rook.
    pos.board[kingSquare] = 0;
    pos.board[rookSquare] = 0;
    pos.board[chess960KingTarget(ply, castleCode)] = kingCode;
    pos.board[chess960RookTarget(ply, castleCode)] = rookCode;
    if (engine) {
        rec.lostK1c = king;
        (castleCode == -1 ? rec.lostR1c : rec.lostR2c) = rookSquare;
        pos.engineCastled = 1;
    } else {
        rec.lostK1p = king;
        (castleCode == -1 ? rec.lostR1p : rec.lostR2p) = rookSquare;
        pos.opponentCastled = 1;
    }
    // Cleared only after both squares are in the record. The other rook keeps its castle square,
    // but with the king's square at 0 generateMain offers no further castle.
    king = 0;
    rookSquare = 0;
}

void QuorixEngine::unmakeChess960Castle(int ply, MakeRecord& rec, int, int castleCode)
{
    bool engine = ply % 2 == 1;
    int kingCode = engine ? 6 : 12, rookCode = engine ? 4 : 10;
    // Both targets are emptied first, so a king or rook that started on the other's target
    // comes back whole.
    pos.board[chess960KingTarget(ply, castleCode)] = 0;
    pos.board[chess960RookTarget(ply, castleCode)] = 0;
    // The starting squares come from the record alone, so it must be the one filled by the
    // matching make.
    int& lostKing = engine ? rec.lostK1c : rec.lostK1p;
    int& lostRook = engine ? (castleCode == -1 ? rec.lostR1c : rec.lostR2c)
                           : (castleCode == -1 ? rec.lostR1p : rec.lostR2p);
    pos.board[lostKing] = kingCode;
    pos.board[lostRook] = rookCode;
    (engine ? pos.k1c : pos.k1p) = lostKing;
    (engine ? (castleCode == -1 ? pos.r1c : pos.r2c) : (castleCode == -1 ? pos.r1p : pos.r2p))
        = lostRook;
    (engine ? pos.engineCastled : pos.opponentCastled) = 0;
    // Both names are references into the record, so this empties it for reuse and must come after
    // the squares have been copied back.
    lostKing = lostRook = 0;
}

} // namespace corvane::quorix
