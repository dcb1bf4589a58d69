// The two clocks of a timed offline game. Each side's time left is stored per ply when its
// clock stops; a block of timeControlMoves moves per side earns timeControl more seconds
// (Black when it stops its clock on the block's last ply, White when it starts its clock on
// the next block's first ply); with 0 moves per block no allowance is ever added. The human's
// first move is free. The game is never lost on time: a clock runs on below zero.
// `now` is a monotonic time in seconds; the board view's 0.1-second timer calls tickClock.
#pragma once

namespace corvane::offline {

class OfflineGame;

// Run before the human's (or Player2's) ply is recorded, and after the computer's.
void stopPlayerClock(OfflineGame& game, double now);
void stopComputerClock(OfflineGame& game, double now);
// Run when that side is to move.
void startPlayerClock(OfflineGame& game, double now);
void startComputerClock(OfflineGame& game, double now);

// Milliseconds left on the running clock.
double remainingMs(const OfflineGame& game, double now);
// Writes the running side's clock text from the time left.
void tickClock(OfflineGame& game, double now);

} // namespace corvane::offline
