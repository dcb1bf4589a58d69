// What the Board tab's board shows of a server game beyond the game's record: the user's own move
// drawn at once before the server confirms it, the premove waiting for the user's turn, and the
// running clock's text between the server's reports. The record keeps only what the server said;
// the view keeps these, and the board's scene and move rules read both.
#pragma once

#include "board/board_text_layout.h"
#include "chess/board.h"
#include "rules/move.h"
#include "session/game_state.h"

#include <memory>
#include <optional>
#include <string>

namespace corvane::board {

// A move the user made while the opponent was to move, kept as made until it is sent.
struct Premove {
    // Real squares. A pawn on the last row with no piece leaves the piece to the server (the
    // auto-queen setting), as the move sent at once would.
    rules::Move move;
    // The hand a drop leaves: the board lets either hand be picked up.
    bool blackHand = false;

    // The square the premove is drawn from: its from square, or its hand's holdings square.
    int from() const;
    int to() const { return move.to; }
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
    // The user is to move in `game`: the premove, which then no longer waits.
    std::optional<Premove> takePremove(const session::GameState& game);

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
