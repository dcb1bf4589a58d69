// How each variant departs from standard chess, in one row per variant; the move generator, the
// make step and the end-of-game decision read only this table. Standard chess is the common
// path: a move may not leave the own king attacked; castling may not start from, pass or land
// on an attacked square; mate wins, stalemate draws, as do threefold repetition, fifty moves
// without a pawn move or capture, and too little material to mate.
// - Chess960: the men start in one of 960 arrangements; castling puts king and rook on the
//   squares of standard castling (king g/c, rook f/d), whatever their start squares.
// - Crazyhouse: a captured man goes to the captor's hand (a promoted pawn as a pawn) and may be
//   dropped on an empty square instead of a move (a pawn never on the first or last rank); no
//   draw by material.
// - Atomic: a capture explodes the capturing man, the captured one and every man but a pawn
//   next to the target square; a king cannot capture. A move may not explode the own king or
//   leave it attacked, unless the kings stand side by side (then neither is in check); the side
//   whose king explodes loses.
// - Three Checks: the moves of chess; the side that gives its third check wins; no draw by
//   material.
// - Loser's: capturing is compulsory when a legal capture exists; the side that loses all but
//   its king, or has no legal move (mated or stalemated), wins; no draw by material.
// - Giveaway: capturing is compulsory, the king is an ordinary man (no check, castling ignores
//   attacks), a pawn may become a king; the side without men or without a move wins; two lone
//   bishops on squares of opposite colours draw.
#pragma once

#include "chess/variant.h"

namespace corvane::rules {

using chess::Variant;

struct VariantRules {
    // A move may not leave the own king attacked.
    bool kingMustBeSafe;
    // Castling tests the king's squares for attacks; check exists.
    bool attacksCount;
    bool capturesCompulsory;
    bool drops;
    bool explosions;
    // Chess960 start arrangements (castling rights name the rooks found there).
    bool freeArrangement;
    // Mate and stalemate decide the game (else the variant's own ends do).
    bool mateDecides;
    bool materialDraw;
    // Pieces a pawn may become, in the order a promotion picker lists them.
    const char* promotionLetters;
};

constexpr VariantRules rulesOf(Variant variant)
{
    switch (variant) {
    case Variant::Chess960:
        return { true, true, false, false, false, true, true, true, "QRBN" };
    case Variant::Crazyhouse:
        return { true, true, false, true, false, false, true, false, "QRBN" };
    case Variant::Atomic:
        return { true, true, false, false, true, false, true, false, "QRBN" };
    case Variant::ThreeChecks:
        return { true, true, false, false, false, false, true, false, "QRBN" };
    case Variant::Losers:
        return { true, true, true, false, false, false, false, false, "QRBN" };
    case Variant::Giveaway:
        return { false, false, true, false, false, false, false, true, "KQRBN" };
    case Variant::Chess:
        break;
    }
    return { true, true, false, false, false, false, true, true, "QRBN" };
}

// The ways a user's rules deliberately differ from the variant's, named here rather than copied.
struct RuleOptions {
    // The moves of the men as they move (steps, captures, en passant, castling over empty
    // squares, drops), with no test of attacks or compulsory captures: the server's board checks
    // a move this far and leaves the rest to the server, which decides.
    bool pseudoLegal = false;
    // The offline game's atomic: there is no check; any move may expose or explode the own king
    // (a king may capture too), and the side whose king explodes loses.
    bool atomicWithoutCheck = false;
};

} // namespace corvane::rules
