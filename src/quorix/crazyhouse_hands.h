// Crazyhouse hands of the main search: a captured man goes to the captor's hand (a promoted piece
// as a pawn, which is why each side's pawn list follows its pawns and promoted pawns), a drop
// leaves it. Hands hold codes in slots 1 to 31 (0 free); pawn lists squares in entries 1 to 16.
// Each routine has an exact inverse; the board is read before the mover is moved.
#pragma once

#include "quorix/position.h"

namespace corvane::quorix {

// The hand change of one move: the hand slot used and the pawn-list square removed.
struct HandRecord {
    int slot = 0;
    int removedSquare = 0;
};

// A board move from `from` to `to`: the mover's pawn list follows it and a capture goes to its
// hand. Returns the hand slot filled (0 none).
int captureToHand(const Position& pos, int eHand[32], int oHand[32], int ePawns[17], int oPawns[17],
    int from, int to, int& removedSquare);
// A drop (from = -code) onto `to`; returns the hand slot emptied (0 when the hand lacks it).
int takeFromHand(int eHand[32], int oHand[32], int ePawns[17], int oPawns[17], int from, int to);
void undoCaptureToHand(const Position& pos, int eHand[32], int oHand[32], int ePawns[17],
    int oPawns[17], int from, int to, int removedSquare, int slot);
void returnDropToHand(
    int eHand[32], int oHand[32], int ePawns[17], int oPawns[17], int from, int to, int slot);

} // namespace corvane::quorix
