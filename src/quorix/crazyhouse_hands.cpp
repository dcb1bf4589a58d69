// Hand and pawn-list bookkeeping of crazyhouse captures and drops.
#include "quorix/crazyhouse_hands.h"

namespace corvane::quorix {

namespace {

    // Slot 0 is never used, so a result of 0 can mean that the list is full.
    int firstFree(const int* list, int last)
    {
        for (int k = 1; k <= last; ++k)
            if (list[k] == 0)
                return k;
        return 0;
    }

    int find(const int* list, int last, int value)
    {
        for (int k = 1; k <= last; ++k)
            if (list[k] == value)
                return k;
        return 0;
    }

    // With a full hand nothing is stored and 0 is returned, which later tells the undo to clear
    // nothing.
    int putInHand(int* hand, int code)
    {
        int slot = firstFree(hand, 31);
        if (slot)
            hand[slot] = code;
        return slot;
    }

} // namespace

int captureToHand(const Position& pos, int eHand[32], int oHand[32], int ePawns[17], int oPawns[17],
    int from, int to, int& removedSquare)
{
    int mover = pos.board[from];
    bool engine = mover <= 6;
    int* ownPawns = engine ? ePawns : oPawns;
    int* otherPawns = engine ? oPawns : ePawns;
    int* hand = engine ? eHand : oHand;
    removedSquare = 0;
    // Any mover is looked up, not just pawns, because a promoted piece is listed too and must keep
    // its entry.
    if (int k = find(ownPawns, 16, from))
        ownPawns[k] = to;
    // A promoted rook stays promoted when it castles: its entry goes with it.
    if (const CastleRook rook = castleRookOf(mover, from, to); rook.corner)
        if (int k = find(ownPawns, 16, rook.corner))
            ownPawns[k] = rook.target;
    int victim = pos.board[to];
    // A pawn that changes column onto an empty square captures en passant. The engine's pawns move
    // up the numbers, so the victim is 8 below the target: 37 to 46 takes 38.
    if ((mover == 1 || mover == 7) && victim == 0 && column(from) != column(to)) {
        int taken = engine ? to - 8 : to + 8;
        if (int k = find(otherPawns, 16, taken)) {
            otherPawns[k] = 0;
            removedSquare = taken;
        }
        return putInHand(hand, engine ? 1 : 7);
    }
    // An empty target or a king puts nothing in the hand.
    if (victim == 0 || victim == 6 || victim == 12)
        return 0;
    // A listed square yields a pawn whatever stands there, so a promoted queen (11) enters the
    // engine's hand as 1.
    if (int k = find(otherPawns, 16, to)) {
        otherPawns[k] = 0;
        removedSquare = to;
        return putInHand(hand, engine ? 1 : 7);
    }
    // The man changes sides: an opponent's queen 11 becomes 5 in the engine's hand, and the
    // engine's 5 becomes 11.
    return putInHand(hand, engine ? victim - 6 : victim + 6);
}

int takeFromHand(int eHand[32], int oHand[32], int ePawns[17], int oPawns[17], int from, int to)
{
    int code = -from;
    bool engine = code <= 6;
    int* hand = engine ? eHand : oHand;
    int slot = find(hand, 31, code);
    // If the hand lacks the man, both lists stay untouched.
    if (slot == 0)
        return 0;
    hand[slot] = 0;
    if (code == 1 || code == 7) {
        int* pawns = engine ? ePawns : oPawns;
        if (int k = firstFree(pawns, 16))
            pawns[k] = to;
    }
    return slot;
}

// The mover's code is read from `from`, so the board must already be back as it was before the
// move.
void undoCaptureToHand(const Position& pos, int eHand[32], int oHand[32], int ePawns[17],
    int oPawns[17], int from, int to, int removedSquare, int slot)
{
    bool engine = pos.board[from] <= 6;
    int* ownPawns = engine ? ePawns : oPawns;
    int* otherPawns = engine ? oPawns : ePawns;
    if (int k = find(ownPawns, 16, to))
        ownPawns[k] = from;
    if (const CastleRook rook = castleRookOf(pos.board[from], from, to); rook.corner)
        if (int k = find(ownPawns, 16, rook.target))
            ownPawns[k] = rook.corner;
    if (slot)
        (engine ? eHand : oHand)[slot] = 0;
    // The square may return to another entry than before, which does no harm because lookups go by
    // value.
    if (removedSquare)
        if (int k = firstFree(otherPawns, 16))
            otherPawns[k] = removedSquare;
}

// The man goes back to the very slot takeFromHand emptied, while the pawn entry is found again by
// its square.
void returnDropToHand(
    int eHand[32], int oHand[32], int ePawns[17], int oPawns[17], int from, int to, int slot)
{
    int code = -from;
    bool engine = code <= 6;
    if (slot)
        (engine ? eHand : oHand)[slot] = code;
    if (code == 1 || code == 7) {
        int* pawns = engine ? ePawns : oPawns;
        if (int k = find(pawns, 16, to))
            pawns[k] = 0;
    }
}

} // namespace corvane::quorix
