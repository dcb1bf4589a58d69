/*
 * Keeps the open games in a list searched by game number, with the shown game held separately.
 * Registering drops an ended record, replaces or appends, then reports the count, so the listener
 * gets the final size. None of this changes the shown game; only setShownGame does.
 */
#include "session/open_games_registry.h"

#include "session/open_games_listener.h"

#include <algorithm>

namespace corvane::session {

namespace {

    OpenGames::iterator findGame(OpenGames& games, std::string_view gameNumber)
    {
        return std::find_if(games.begin(), games.end(),
            [gameNumber](const OpenGame& open) { return open.gameNumber == gameNumber; });
    }

} // namespace

std::shared_ptr<GameState> OpenGamesRegistry::registeredGame(std::string_view gameNumber)
{
    const auto registered = findGame(openGames_, gameNumber);
    return registered == openGames_.end() ? nullptr : registered->game;
}

std::shared_ptr<GameState> OpenGamesRegistry::newGame(std::string_view gameNumber)
{
    // Runs before the lookup, so an ended record with this same number may be erased first; the
    // new one then goes to the end instead of taking over its place.
    removeGameThatEnded();
    auto game = std::make_shared<GameState>();
    game->setListener(gameStateListener_);
    // The removal may have moved the entries; look the number up again.
    const auto registered = findGame(openGames_, gameNumber);
    if (registered != openGames_.end())
        registered->game = game;
    else
        openGames_.push_back({ std::string(gameNumber), game });
    openGamesCountChanged();
    return game;
}

void OpenGamesRegistry::openGamesCountChanged()
{
    if (listener_)
        listener_->setNextPrevGameButtonsVisibleEnabled(openGames_.size() >= 2);
}

void OpenGamesRegistry::removeGameThatEnded()
{
    auto ended = std::find_if(openGames_.begin(), openGames_.end(), [](const OpenGame& open) {
        return open.game && open.game->relation() == Relation::IsolatedPosition;
    });
    if (ended != openGames_.end())
        openGames_.erase(ended);
}

void OpenGamesRegistry::setShownGame(std::shared_ptr<GameState> game)
{
    // Compares pointers, so a new record under the same number counts as a change.
    if (game == shownGame_)
        return;
    // Stored before the call, so a listener that reads shownGame() already gets the new game.
    shownGame_ = std::move(game);
    if (listener_)
        listener_->shownGameChanged(shownGame_);
}

bool OpenGamesRegistry::checkIfPlaying() const
{
    if (!shownGame_)
        return false;
    return isPlaying(shownGame_->relation()) && shownGame_->clockRunning();
}

} // namespace corvane::session
