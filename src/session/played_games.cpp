/*
 * Tests a game's relation text to tell whether it is played, and applies that test to the whole
 * list before analysis is offered.
 */
#include "session/played_games.h"

#include <algorithm>

namespace corvane::session {

bool isPlayedGame(const GameState& game)
{
    return game.relationToGame() == "1" || game.relationToGame() == "-1";
}

bool offersAnalysis(const GameState* shown, const OpenGames& games)
{
    if (shown == nullptr || shown->wild() != 0)
        return false;
    const std::string& relation = shown->relationToGame();
    // A relation outside these four, an empty one included, rules analysis out.
    if (relation != "0" && relation != "-2" && relation != "-3" && relation != "2")
        return false;
    return std::none_of(games.begin(), games.end(),
        [](const OpenGame& open) { return open.game && isPlayedGame(*open.game); });
}

} // namespace corvane::session
