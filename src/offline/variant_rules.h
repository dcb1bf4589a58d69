// How each of the seven offline variants differs from standard chess, as data read by the move
// rules, the legal-move list and the result decision. Standard chess is the common path; a row
// of this table names every way its variant departs from it:
// - Chess960: castling moves king and rook to the standard squares from any start arrangement.
// - Crazyhouse: captured pieces go to the captor's hand and may be dropped instead of a move.
// - Atomic: a capture explodes every non-pawn next to it; nothing is ever "attacked" (no check).
// - Three Checks: the third check given wins; the moves are those of chess.
// - Loser's: capturing is compulsory and the side that loses all but its king wins.
// - Giveaway: capturing is compulsory, the king is an ordinary piece, a pawn may become a king.
#pragma once

#include "chess/variant.h"

namespace corvane::offline {

using chess::Variant;

struct VariantRules {
    // Moves that leave the own king attacked are refused.
    bool kingMustBeSafe;
    // Attack tests answer at all (in atomic a king is never "in check").
    bool attacksCount;
    // When a capture is available only captures may be played.
    bool capturesCompulsory;
    bool drops;
    bool explosions;
    // Castling moves the rook of the right to the f- or d-file and the king to g or c.
    bool chess960Castling;
    // Pieces a pawn may become, in the order the promotion picker lists them.
    const char* promotionLetters;
};

constexpr VariantRules rulesOf(Variant variant)
{
    switch (variant) {
    case Variant::Chess960:
        return { true, true, false, false, false, true, "QRBN" };
    case Variant::Crazyhouse:
        return { true, true, false, true, false, false, "QRBN" };
    case Variant::Atomic:
        return { false, false, false, false, true, false, "QRBN" };
    case Variant::Losers:
        return { true, true, true, false, false, false, "QRBN" };
    case Variant::Giveaway:
        return { false, true, true, false, false, false, "KQRBN" };
    case Variant::Chess:
    case Variant::ThreeChecks:
        break;
    }
    return { true, true, false, false, false, false, "QRBN" };
}

} // namespace corvane::offline
