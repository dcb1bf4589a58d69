/*
 * Answers questions about the open games by scanning the list it is given, and keeps no state. A
 * game's relation decides whether it is played; cycling ignores that and matches game numbers
 * alone.
 */
#include "session/open_games_rules.h"

#include <algorithm>

namespace corvane::session {

bool isPlayedGame(const GameState& game)
{
    return isPlaying(game.relation());
}

bool playsWithClockRunning(const GameState* shown, const OpenGames& games, bool anyGame)
{
    if (shown == nullptr)
        return false;
    const auto running
        = [](const GameState& game) { return isPlayedGame(game) && game.clockRunning(); };
    if (anyGame) {
        const bool found = std::any_of(games.begin(), games.end(),
            [&](const OpenGame& open) { return open.game && running(*open.game); });
        if (found)
            return true;
    }
    // Also reached with anyGame set, which covers a shown game that is not in the list.
    return running(*shown);
}

std::shared_ptr<GameState> cycledGame(const OpenGames& games, const GameState& shown, bool forward)
{
    const auto at = std::find_if(games.begin(), games.end(),
        [&](const OpenGame& open) { return open.gameNumber == shown.gameNumber(); });
    if (at == games.end())
        return nullptr;
    const auto count = static_cast<std::ptrdiff_t>(games.size());
    const std::ptrdiff_t index = at - games.begin();
    // Stepping back adds count - 1 instead of subtracting 1, so the dividend never goes negative:
    // with 3 games, back from index 0 gives (0 + 2) % 3 = 2.
    const std::ptrdiff_t next = (index + (forward ? 1 : count - 1)) % count;
    return games[static_cast<std::size_t>(next)].game;
}

std::shared_ptr<GameState> smallBoardGame(
    const std::shared_ptr<GameState>& current, const OpenGames& games)
{
    if (!current || !isPlayedGame(*current) || current->observingGameNumber().empty())
        return current;
    const auto observed = std::find_if(games.begin(), games.end(),
        [&](const OpenGame& open) { return open.gameNumber == current->observingGameNumber(); });
    // An observed number that is not in the list, or has no record, falls back to the played game.
    return observed != games.end() && observed->game ? observed->game : current;
}

bool offersAnalysis(const GameState* shown, const OpenGames& games)
{
    if (shown == nullptr || !shown->variant().is(chess::Variant::Chess)
        || isPlaying(shown->relation()))
        return false;
    return std::none_of(games.begin(), games.end(),
        [](const OpenGame& open) { return open.game && isPlayedGame(*open.game); });
}

} // namespace corvane::session
