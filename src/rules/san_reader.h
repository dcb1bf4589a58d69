// Reading a move token of a PGN movetext into a legal move of the rules core. Accepted: SAN with
// or without "x", the origin's file or rank where needed, "=Q"-style promotions (a pawn reaching
// its last rank without one becomes a queen), the short pawn capture "exd", castling as O-O, 0-0,
// o-o, OO or 00, drops ("N@f3", "@f3" for a pawn) and the coordinate text of the move lists
// ("e2e4", "e7e8=Q"). Check, mate and annotation marks ("+", "#", "!", "?") and an en-passant note
// at the end ("exd6ep", "exd6e.p.") are ignored, as other readers ignore them. A piece's whole
// origin square (Nh3g5) is accepted only where SAN needs it; the long forms Nb1d2 and e4xd5 are
// not. A token that fits more than one legal move is ambiguous and names none.
#pragma once

#include "rules/move.h"
#include "rules/position.h"
#include "rules/variant_rules.h"

#include <optional>
#include <string_view>

namespace corvane::rules {

std::optional<Move> resolveMoveToken(
    const Position& position, std::string_view token, const RuleOptions& options = {});

} // namespace corvane::rules
