// What the parser reports about server games after it has updated their records, for the window
// shell to redraw what is on screen. Records are shared with the views; every call comes on the
// main thread, after the record has changed.
#pragma once

#include <memory>
#include <string_view>

namespace corvane::session {
class GameState;
}

namespace corvane::protocol {

class GameEventsListener {
public:
    virtual ~GameEventsListener() = default;

    // The record becomes the Board tab board's game, or the Main View's when there is no board.
    virtual void showGame(const std::shared_ptr<session::GameState>& game) = 0;
    // A game started: the boards redraw, each small board taking `current` when given.
    virtual void gameStarted(const std::shared_ptr<session::GameState>& current) = 0;
    // The user's own game is about to be shown (the seek panel goes), and then is shown (the
    // Board tab comes forward).
    virtual void ownGameStarting() = 0;
    virtual void ownGameStarted() = 0;
    // The boards redraw; each small board takes `game` as its game when one is given.
    virtual void boardsChanged(const std::shared_ptr<session::GameState>& game) = 0;
    // A game ended: its clock stops when it is the current game.
    virtual void gameEnded(bool current) = 0;
    // The user started or stopped examining.
    virtual void examiningChanged() = 0;
    // The current game's clock started ("1") or stopped ("0").
    virtual void clockChanged(std::string_view running) = 0;
    // A style-12 line put the user to move in `game` (relation "1"); it comes before the
    // position's own report below.
    virtual void userToMove(const std::shared_ptr<session::GameState>& game) = 0;
    // A style-12 line moved a game; `current` when it is the game the boards show, `analysable`
    // when that game is not the user's own (the engine may follow it).
    virtual void positionChanged(bool current, bool analysable) = 0;
    // A holdings line changed a game's pieces in hand; `current` when it is the game the boards
    // show. The position is not touched: a move the user just made stays shown.
    virtual void holdingsChanged(bool current) = 0;
    // The server refused the user's last move: the board shows the position it last sent.
    virtual void moveRefused() = 0;
};

} // namespace corvane::protocol
