/*
 * Answers questions about the open games by searching the registry's list, changing nothing in it.
 * An entry's record may be null, so it is tested before use.
 */
#include "board/board_tab_games.h"

#include <algorithm>

namespace corvane::board {

bool playsWithClockRunning(
    const session::GameState* shown, const session::OpenGames& games, bool anyGame)
{
    if (shown == nullptr)
        return false;
    const auto running = [](const session::GameState& game) {
        return isPlayedGame(game) && game.clockRunning() == "1";
    };
    // The shown game is tested below in either case, so it counts even when it is not in the list.
    if (anyGame) {
        const bool found = std::any_of(games.begin(), games.end(),
            [&](const session::OpenGame& open) { return open.game && running(*open.game); });
        if (found)
            return true;
    }
    return running(*shown);
}

std::shared_ptr<session::GameState> cycledGame(
    const session::OpenGames& games, const session::GameState& shown, bool forward)
{
    const auto at = std::find_if(games.begin(), games.end(),
        [&](const session::OpenGame& open) { return open.gameNumber == shown.gameNumber(); });
    if (at == games.end())
        return nullptr;
    const auto count = static_cast<std::ptrdiff_t>(games.size());
    const std::ptrdiff_t index = at - games.begin();
    // Going back adds count - 1 instead of subtracting 1, which keeps the index from turning
    // negative: with three games, index 0 gives (0 + 2) % 3 = 2.
    const std::ptrdiff_t next = (index + (forward ? 1 : count - 1)) % count;
    return games[static_cast<std::size_t>(next)].game;
}

std::shared_ptr<session::GameState> smallBoardGame(
    const std::shared_ptr<session::GameState>& current, const session::OpenGames& games)
{
    if (!current || !isPlayedGame(*current) || current->observingGameNumber().empty())
        return current;
    const auto observed
        = std::find_if(games.begin(), games.end(), [&](const session::OpenGame& open) {
              return open.gameNumber == current->observingGameNumber();
          });
    // If the observed game is no longer listed or has no record, the current game is shown.
    return observed != games.end() && observed->game ? observed->game : current;
}

} // namespace corvane::board
