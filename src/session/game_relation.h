// The user's relation to a server game, as the server's board line and game datagrams tell it:
// playing (the user or the opponent to move), examining, observing a played or an examined game,
// or none (the game is over, was never joined, or is an isolated position).
#pragma once

namespace corvane::session {

enum class Relation {
    IsolatedPosition,
    ObservingExamined,
    PlayingOpponentToMove,
    Observing,
    PlayingUserToMove,
    Examining,
};

// The user plays the game, whoever is to move.
constexpr bool isPlaying(Relation relation)
{
    return relation == Relation::PlayingUserToMove || relation == Relation::PlayingOpponentToMove;
}

// The user watches a played or an examined game.
constexpr bool isObserving(Relation relation)
{
    return relation == Relation::Observing || relation == Relation::ObservingExamined;
}

} // namespace corvane::session
