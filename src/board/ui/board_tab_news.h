// What the window shell's presenter may tell or ask the Board tab: the server's news of the games
// (a game shown, started, updated, ended), the game chat and the chat lock, the settings left,
// and the lists it may have to reload. The tab decides what its board, its console, its analysis
// panel and the screens over it make of each; the presenter only chooses whom to tell. Main
// thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace corvane::session {
class GameState;
}

namespace corvane::board::ui {

class BoardTabNews {
public:
    virtual ~BoardTabNews() = default;

    // The game on the tab's board; null before the first.
    virtual std::shared_ptr<session::GameState> shownGame() const = 0;

    // The board takes `game`; a running analysis follows it.
    virtual void showGame(const std::shared_ptr<session::GameState>& game) = 0;
    // The shown game started, or its players or result changed: the board's tint may differ.
    virtual void gameRestyled() = 0;
    // A game ended; `current` when it is the session's current game.
    virtual void gameEnded(bool current) = 0;
    virtual void examiningChanged() = 0;
    // "1" while the clock of the side to move runs, "0" while it stands.
    virtual void clockChanged(std::string_view running) = 0;
    // A board line arrived: moves of a game the user does not play fade in (`analysable`), and a
    // running analysis takes the move of the current game.
    virtual void positionChanged(bool current, bool analysable) = 0;
    // The hands of a drop game changed, and only they.
    virtual void holdingsChanged(bool current) = 0;
    // The user is to move in `game`: a waiting premove goes out.
    virtual void userToMove(const session::GameState& game) = 0;
    virtual void moveRefused() = 0;
    // A move of `game` as the server wrote it, spoken when the board shows that game.
    virtual void lastMoveAnnounced(const session::GameState& game, const std::string& moveText) = 0;
    // Shown and enabled with two or more open games.
    virtual void setNextPrevGameButtonsVisibleEnabled(bool visible) = 0;
    // A game of the user's own is about to start: the find-a-game panel goes.
    virtual void ownGameStarting() = 0;
    // The user left the Settings tab: the board takes its background again.
    virtual void boardSettingsChanged() = 0;

    // The game chat log took a line.
    virtual void gameChatAdded() = 0;
    // Log-on, log-off or an agreement elsewhere: the chat-policy notice follows the chat lock.
    virtual void chatPolicyChanged() = 0;

    // The game-list overlay is open, so list rows go to it.
    virtual bool gameListShown() const = 0;
    // The stores behind the top games and the tournaments changed.
    virtual void eventListChanged() = 0;
    virtual void tournamentListChanged() = 0;
};

} // namespace corvane::board::ui
