// Atomic chess explosions: a capture removes the capturing piece and every piece but a pawn on
// the eight squares around the capture square. The explosion records what it removed so that
// the undo puts back exactly that.
#pragma once

#include "quorix/position.h"
#include "quorix/position_keys.h"

#include <cstdint>

namespace corvane::quorix {

struct Explosion {
    int saved[65];
    // 2: the capturer was the mover's king; 1: the mover's king stood next to the capture.
    int ownKingExploded;
    // 1: the other king stood next to the capture. With check a move that explodes the mover's
    // own king is not played, so this counts only without it.
    int enemyKingExploded;
};

// Explodes on square c (the capturer already there) for the side to move; returns the key with
// the removed men taken out.
std::uint64_t explodeCapture(
    Position& pos, const KeyTables& keys, int c, bool engineSide, Explosion& ex, std::uint64_t key);
void restoreExplosion(Position& pos, int c, const Explosion& ex);

// The atomic legality of a move already made (and exploded when `exploded`): the mover's king
// survives, and stands unattacked unless it touches the other king or the other king exploded.
bool atomicMoveIsLegal(const Position& pos, bool engineSide, bool exploded, const Explosion& ex);

} // namespace corvane::quorix
