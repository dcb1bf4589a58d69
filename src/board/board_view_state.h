// What the Board tab's board shows of a server game beyond the game's record: the user's own move
// drawn at once before the server confirms it, the premove waiting for the user's turn, and the
// running clock's text between the server's reports. The record keeps only what the server said;
// the view keeps these, and the board's scene and move rules read both.
#pragma once

#include "board/board_text_layout.h"
#include "chess/board.h"
#include "session/game_state.h"

#include <memory>
#include <optional>
#include <string>

namespace corvane::board {

struct Premove {
    // Real squares of the move.
    int from = chess::kNoSquare;
    int to = chess::kNoSquare;
    // The command line sent once the user is to move.
    std::string command;
};

class BoardViewState {
public:
    // The position drawn, the right way up: the user's unconfirmed move over the record's board,
    // or the record's.
    const chess::Board& shownBoard(const session::GameState& game) const;
    // The user's move is shown on the board until the server confirms or refuses it.
    void showMove(const chess::Board& board) { shownBoard_ = board; }
    // The server sent a new position, refused the move, or another game is shown.
    void dropShownMove() { shownBoard_.reset(); }

    // The premove waiting in `game`, or null. One premove waits at a time, in the game it was
    // made in, whichever game is shown meanwhile.
    const Premove* premove(const session::GameState& game) const;
    void setPremove(const std::shared_ptr<session::GameState>& game, Premove premove);
    // Takes back the premove of `game`, if it has one.
    void dropPremove(const session::GameState& game);
    // The user is to move in `game`: the premove's command, which then no longer waits.
    std::optional<std::string> takePremove(const session::GameState& game);

    // The running side's clock as the board last counted it down.
    void setTickedClock(bool white, std::string text);
    // The server reported the clocks again, or another game is shown.
    void dropTickedClock();
    // The clock texts to draw: the ticked one over the record's.
    ClockTexts clockTexts(const session::GameState& game) const;

private:
    std::optional<chess::Board> shownBoard_;
    std::weak_ptr<session::GameState> premoveGame_;
    std::optional<Premove> premove_;
    std::optional<std::string> whiteClock_;
    std::optional<std::string> blackClock_;
};

} // namespace corvane::board
