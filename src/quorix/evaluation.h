// Static evaluations, one per family of variants, and the game phase they depend on. Each is a
// pure function of the position: scores are the engine's view for side 0, negated for side 1,
// and 0 for any other side value. A position its variant's rules draw on material scores 0 (in
// chess and Chess960 no pawn and at most a knight or a bishop a side; in giveaway two lone
// bishops, whose values cancel); the other variants know no such draw.
#pragma once

#include "quorix/position.h"

namespace corvane::quorix {

// Normal chess, Chess960 and three-check (which adds the checks given).
template <bool ThreeCheck>
int evaluateNormal(const Position& pos, const GamePhase& phase, int side);
int evaluateCrazyhouse(const Position& pos, const int eHand[32], const int oHand[32], int side);
int evaluateAtomic(const Position& pos, const GamePhase& phase, int side);
template <bool Losers> int evaluateGiveaway(const Position& pos, const GamePhase& phase, int side);

} // namespace corvane::quorix
