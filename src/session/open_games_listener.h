// What the open-games registry tells the screens: the shown game changed (the Main View
// and the small boards follow it), and whether two or more games are open (the Board tab's next
// and previous game buttons). The registry asks the screens nothing.
#pragma once

#include <memory>

namespace corvane::session {

class GameState;

class OpenGamesListener {
public:
    virtual ~OpenGamesListener() = default;
    // The shown game is now `game` (the Board tab shows it).
    virtual void shownGameChanged(const std::shared_ptr<GameState>& game) = 0;
    // Shown and enabled with two or more open games, hidden otherwise.
    virtual void setNextPrevGameButtonsVisibleEnabled(bool visible) = 0;
};

} // namespace corvane::session
