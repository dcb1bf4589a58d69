// The legal moves of the side to move, for every variant: men, castling (one rule for standard
// chess and Chess960: the rights name the rooks), crazyhouse drops, the test for a king left
// attacked (or, in atomic, exploded), and compulsory captures. Entries come in square order
// (a8 first), each man's moves in a fixed direction order, a king's castles after its steps,
// drops last; a pawn reaching its last rank gives one entry per piece it may become. A position
// whose game a variant rule has already ended (an exploded king, a third check) has none.
#pragma once

#include "rules/move.h"
#include "rules/position.h"
#include "rules/variant_rules.h"

namespace corvane::rules {

void legalMoves(const Position& position, MoveList& list, const RuleOptions& options = {});
MoveList legalMoves(const Position& position, const RuleOptions& options = {});

// The move is in the legal list (promotion piece included).
bool isLegal(const Position& position, const Move& move, const RuleOptions& options = {});

// The game is already over by a variant's own rule: an exploded king (atomic) or a third check
// given (three checks).
bool variantGameOver(const Position& position);

} // namespace corvane::rules
