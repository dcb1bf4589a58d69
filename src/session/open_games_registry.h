// The open games: one GameState per server game number, in the order the games were registered,
// and the shown game (the one the Board tab shows). Records are shared with the views; a record
// leaves the registry only when replaced under its number or, once ended (no relation left), at a
// later registration, one ended record per registration. The parser owns one registry for the run;
// the parser and the Board tab set the shown game, and the listener hears of each change.
#pragma once

#include "session/game_state.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {

class OpenGamesListener;

struct OpenGame {
    std::string gameNumber;
    std::shared_ptr<GameState> game;
};

using OpenGames = std::vector<OpenGame>;

class OpenGamesRegistry {
public:
    // The registered record of the number, or null.
    std::shared_ptr<GameState> registeredGame(std::string_view gameNumber);
    // Drops one ended record, stores a new record under the number (replacing any record of that
    // number) and returns it.
    std::shared_ptr<GameState> newGame(std::string_view gameNumber);
    void removeGameThatEnded();
    // Tells the listener whether two or more games are open (the next and previous buttons).
    void openGamesCountChanged();
    // The user plays the shown game ("1" or "-1") and its clock runs.
    bool checkIfPlaying() const;

    const OpenGames& openGames() const { return openGames_; }
    // Emptied at each log-on by passing an empty list.
    void setOpenGames(OpenGames games) { openGames_ = std::move(games); }

    const std::shared_ptr<GameState>& shownGame() const { return shownGame_; }
    // A game starts or is shown (the parser), or the user shows another open game (the Board
    // tab): the listener is told when the shown game changes.
    void setShownGame(std::shared_ptr<GameState> game);

    // Not owned; may be null. The record listener is given to every record created here.
    void setListener(OpenGamesListener* listener) { listener_ = listener; }
    void setGameStateListener(GameStateListener* listener) { gameStateListener_ = listener; }

private:
    OpenGames openGames_;
    std::shared_ptr<GameState> shownGame_;
    OpenGamesListener* listener_ = nullptr;
    GameStateListener* gameStateListener_ = nullptr;
};

} // namespace corvane::session
