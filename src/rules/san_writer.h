// Standard algebraic notation of moves of the rules core: "e4", "Nbd2", "exd5", "O-O", "e8=Q",
// "N@f3", with "+" when the move checks and "#" when it mates or wins by a variant's own rule
// that check belongs to (an exploded king, the third check). A piece's origin is named (its
// file, else its rank, else both) only when another man of its kind could go to the same square.
#pragma once

#include "rules/move.h"
#include "rules/position.h"
#include "rules/variant_rules.h"

#include <string>
#include <string_view>

namespace corvane::rules {

struct SanOptions {
    bool checkMarks = true;
    // A rival that may not move because its king would be left attacked still makes the origin
    // named (the offline game's display writes Nbd2 even when the f3 knight is pinned).
    bool pinnedRivalsCount = false;
    RuleOptions rules;
};

// The SAN of a legal move of `position`.
std::string sanText(const Position& position, const Move& move, const SanOptions& options = {});

// Coordinate moves separated by blanks ("e2e4 g8f6", promotions "e7e8=Q" or "e7e8q") played one
// after another from `position`, written "e4 Nf6 ", each followed by a blank. When a token is
// not a legal move where it stands, or there is none, the input comes back as it is.
std::string sanLine(Position position, std::string_view moves, const SanOptions& options = {});

} // namespace corvane::rules
