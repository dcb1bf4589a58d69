// What the open-games registry needs from the screens: the game the Board tab's board shows (the
// source of the current game), where the current game is handed on (the Main View and the small
// boards), and the Board tab's next and previous game buttons.
#pragma once

#include <memory>

namespace corvane::session {

class GameState;

class OpenGamesListener {
public:
    virtual ~OpenGamesListener() = default;
    // The Board tab board's game; null when the tab, its board or the board's game is missing.
    virtual std::shared_ptr<GameState> boardTabGame() = 0;
    // The current game after updateMygame, for the Main View (when it already holds a game) and
    // each small board.
    virtual void mygameHandedOn(const std::shared_ptr<GameState>& game) = 0;
    // Shown and enabled with two or more open games, hidden otherwise.
    virtual void setNextPrevGameButtonsVisibleEnabled(bool visible) = 0;
};

} // namespace corvane::session
