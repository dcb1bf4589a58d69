// The legal moves of the side to move, for every variant: men, castling (one rule for standard
// chess and Chess960: the rights name the rooks), crazyhouse drops, the test for a king left
// attacked (or, in atomic, exploded), and compulsory captures. Entries come in square order
// (a8 first), each man's moves in a fixed direction order, a king's castles after its steps,
// drops last; a pawn reaching its last rank gives one entry per piece it may become. A position
// whose game a variant rule has already ended (an exploded king, a third check, a loser's king
// alone, a giveaway side without men) has none.
#pragma once

#include "rules/move.h"
#include "rules/position.h"
#include "rules/variant_rules.h"

#include <optional>

namespace corvane::rules {

void legalMoves(const Position& position, MoveList& list, const RuleOptions& options = {});
MoveList legalMoves(const Position& position, const RuleOptions& options = {});

// The entries of the legal list that move a man of `kind` (1 pawn to 6 king, castles included;
// 0 for any) to `to` (kNoSquare for any square), drops of that kind included, in the list's
// order. Only those men are looked at, so reading one move of a game costs a fraction of the
// whole list (where captures are compulsory the whole list decides).
void legalMovesTo(const Position& position, int32_t to, int32_t kind, MoveList& list,
    const RuleOptions& options = {});

// The move is in the legal list (promotion piece included).
bool isLegal(const Position& position, const Move& move, const RuleOptions& options = {});

// The legal move that `named` names, or none: a castle by its side alone; a drop by its man and
// square; a board move by its squares (in Chess960 the king's move onto its own rook names the
// castle too) and its promotion piece, where none names a queen when `defaultQueen` is set. How
// a move was read (server text, an engine's squares, a click) decides only what it names.
std::optional<Move> legalMoveNamed(const Position& position, const Move& named,
    const RuleOptions& options = {}, bool defaultQueen = true);

// The game is already over by a variant's own rule: an exploded king (atomic), a third check
// given (three checks), a side with its king alone (loser's) or without men (giveaway).
bool variantGameOver(const Position& position);

} // namespace corvane::rules
