/*
 * Answers questions about a game from its record alone and keeps no state; arrowsStepGame builds
 * on three of the other tests.
 */
#include "board/game_kind.h"

namespace corvane::board {

bool isCrazyhouse(const session::GameState& game)
{
    return game.ratingType() == "Crazyhouse";
}

bool isScrollBackVariant(const session::GameState& game)
{
    using chess::Variant;
    const session::ServerVariant& variant = game.variant();
    return variant.is(Variant::Chess) || variant.is(Variant::Losers)
        || variant.is(Variant::ThreeChecks) || variant.is(Variant::Giveaway);
}

bool isObservedGame(const session::GameState& game)
{
    return session::isObserving(game.relation());
}

bool isSposition(const session::GameState& game)
{
    return game.relation() == session::Relation::IsolatedPosition;
}

bool arrowsStepGame(const session::GameState& game)
{
    // Examining is enough by itself, in any variant. Otherwise both halves must hold: an observed
    // Losers game steps, an observed Crazyhouse game does not.
    return game.userExamines()
        || (isScrollBackVariant(game) && (isObservedGame(game) || isSposition(game)));
}

bool isFlipped(const session::GameState& game)
{
    return game.shownFlipped();
}

} // namespace corvane::board
