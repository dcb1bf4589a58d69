// Make and unmake of the main search, shared by the atomic and giveaway searches: promotion to a
// queen in place, castles (the rook's jump, Chess960 castles by code), castle rights, en-passant
// marks and captures. The search moves the piece itself between make and unmake, and every make
// has an exact inverse.
#include "quorix/make_move.h"

namespace corvane::quorix {

static void makeChess960Castle(
    Position& pos, bool engine, MakeRecord& rec, int kingSquare, int castleCode)
{
    int& rookSquare
        = engine ? (castleCode == -1 ? pos.r1c : pos.r2c) : (castleCode == -1 ? pos.r1p : pos.r2p);
    int& king = engine ? pos.k1c : pos.k1p;
    int kingCode = engine ? 6 : 12, rookCode = engine ? 4 : 10;
    pos.board[kingSquare] = 0;
    pos.board[rookSquare] = 0;
    pos.board[pos.chess960KingTarget(engine, castleCode)] = kingCode;
    pos.board[pos.chess960RookTarget(engine, castleCode)] = rookCode;
    if (engine) {
        rec.lostK1c = king;
        (castleCode == -1 ? rec.lostR1c : rec.lostR2c) = rookSquare;
        pos.engineCastled = 1;
    } else {
        rec.lostK1p = king;
        (castleCode == -1 ? rec.lostR1p : rec.lostR2p) = rookSquare;
        pos.opponentCastled = 1;
    }
    king = 0;
    rookSquare = 0;
}

static void unmakeChess960Castle(Position& pos, bool engine, MakeRecord& rec, int castleCode)
{
    int kingCode = engine ? 6 : 12, rookCode = engine ? 4 : 10;
    // Both targets are emptied first, so a king or rook that started on the other's target
    // comes back whole.
    pos.board[pos.chess960KingTarget(engine, castleCode)] = 0;
    pos.board[pos.chess960RookTarget(engine, castleCode)] = 0;
    int& lostKing = engine ? rec.lostK1c : rec.lostK1p;
    int& lostRook = engine ? (castleCode == -1 ? rec.lostR1c : rec.lostR2c)
                           : (castleCode == -1 ? rec.lostR1p : rec.lostR2p);
    pos.board[lostKing] = kingCode;
    pos.board[lostRook] = rookCode;
    (engine ? pos.k1c : pos.k1p) = lostKing;
    (engine ? (castleCode == -1 ? pos.r1c : pos.r2c) : (castleCode == -1 ? pos.r1p : pos.r2p))
        = lostRook;
    (engine ? pos.engineCastled : pos.opponentCastled) = 0;
    lostKing = lostRook = 0;
}

void makeMove(Position& pos, bool engine, MakeRecord& rec, int from, int to, int childMarks[65],
    int castleCode)
{
    int own = engine ? 0 : 6;
    int piece = pos.board[from] - own;
    // 1. Promotion: the search promotes only to a queen.
    if (piece == 1 && (engine ? to >= 57 : to <= 8)) {
        pos.board[from] = 5 + own;
        rec.promoted = 1;
        return;
    }
    // 2. Chess960 castle.
    if (castleCode == -1 || castleCode == -2) {
        makeChess960Castle(pos, engine, rec, from, castleCode);
        return;
    }
    int& first = engine ? pos.r1c : pos.r1p;
    int& second = engine ? pos.r2c : pos.r2p;
    int& king = engine ? pos.k1c : pos.k1p;
    // 3. A rook leaving its castle square.
    if (piece == 4) {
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
        if (const CastleRook rook = castleRookOf(6 + own, from, to); rook.corner) {
            pos.board[rook.corner] = 0;
            pos.board[rook.target] = 4 + own;
            (engine ? pos.engineCastled : pos.opponentCastled) = 1;
        }
        // 5. The king's first move ends every castle right of its side.
        if (from == king && king != 0) {
            (engine ? rec.lostK1c : rec.lostK1p) = king;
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
        childMarks[engine ? from + 8 : from - 8] = engine ? 1 : 7;
        return;
    }
    // 7. En passant: a diagonal step onto an empty square takes the pawn beside.
    if (column(from) != column(to) && pos.board[to] == 0) {
        rec.enPassantCapture = 1;
        pos.board[engine ? to - 8 : to + 8] = 0;
    }
}

void unmakeMove(Position& pos, bool engine, MakeRecord& rec, int from, int to, int childMarks[65],
    int castleCode)
{
    int own = engine ? 0 : 6;
    if (rec.promoted) {
        pos.board[from] = 1 + own;
        rec.promoted = 0;
        return;
    }
    if (castleCode == -1 || castleCode == -2) {
        unmakeChess960Castle(pos, engine, rec, castleCode);
        return;
    }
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
    if (const CastleRook rook = castleRookOf(pos.board[from], from, to); rook.corner) {
        pos.board[rook.corner] = 4 + own;
        pos.board[rook.target] = 0;
        (engine ? pos.engineCastled : pos.opponentCastled) = 0;
        return;
    }
    if (rec.enPassantCapture) {
        rec.enPassantCapture = 0;
        pos.board[to] = 0;
        if (engine)
            pos.board[to - 8] = 7;
        else
            pos.board[to + 8] = 1;
        return;
    }
    if (piece == 1 && (to - from == 16 || from - to == 16))
        childMarks[engine ? from + 8 : from - 8] = 0;
}

void makeGiveawayMove(
    Position& pos, bool engine, MakeRecord& rec, int from, int to, int promo, int childMarks[65])
{
    makeMove(pos, engine, rec, from, to, childMarks, 0);
    if (rec.promoted && promo)
        pos.board[from] = promo;
}

} // namespace corvane::quorix
