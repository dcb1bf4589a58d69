/*
 * Translates between the rules core's moves and the entries the board shows: shownMoves makes the
 * list, isPromotion tells whether an entry needs a piece chosen, and plyOf turns the entry and
 * that choice into a ply. All three must get the same orientation, which decides both squares and
 * castle flags.
 */
#include "offline/legal_moves.h"

namespace corvane::offline {

using namespace chess::piece;

void shownMoves(const rules::Position& position, const rules::MoveList& legal,
    const GameRules& rules, LegalMoveList& list)
{
    list.count = 0;
    for (const rules::Move& move : legal) {
        if (move.promotion != 0 && move.promotion != whiteQueen)
            continue;
        if (move.isDrop()) {
            list.add(dropSquare(rules::codeOf(move.dropped, position.whiteToMove)),
                rules.shown(move.to));
        } else if (move.isCastle() && position.variant == Variant::Chess960) {
            // The first rook is the queen side's for a White human, the king side's for a Black.
            const bool kingSide = move.castle == rules::Castle::kingSide;
            list.add(rules.shown(move.from), rules.shown(move.to),
                kingSide == rules.playerWhite ? -2 : -1);
        } else {
            list.add(rules.shown(move.from), rules.shown(move.to));
        }
    }
}

bool isPromotion(const rules::Position& position, const LegalMove& move, const GameRules& rules)
{
    // Tested first because a drop's from is a hand cell, which would index outside the board
    // below.
    if (isDrop(move.from) || move.castle != 0)
        return false;
    const int32_t piece = position.board[static_cast<std::size_t>(rules.shown(move.from))];
    const int32_t row = rules::rowOf(rules.shown(move.to));
    return rules::kindOf(piece) == whitePawn && row == (piece == whitePawn ? 0 : 7);
}

Ply plyOf(const LegalMove& move, int32_t promotion, const GameRules& rules)
{
    Ply ply;
    if (move.castle != 0) {
        ply.kind = Ply::Kind::castle;
        // Undoes the flag set in shownMoves: for a Black human, -1 gives false == false, so king
        // side.
        ply.kingSide = (move.castle == -2) == rules.playerWhite;
        return ply;
    }
    if (isDrop(move.from)) {
        ply.kind = Ply::Kind::drop;
        ply.from = -dropPiece(move.from);
    } else {
        ply.from = move.from;
        ply.promotion = promotion;
    }
    // The square stays a display index; it is not turned back here.
    ply.to = move.to;
    return ply;
}

} // namespace corvane::offline
