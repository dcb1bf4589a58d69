// The move input of the Board tab's board. Clicks, drags and keyboard picks on display squares,
// holdings squares and the four arrows become selections, moves, drops, premoves, promotion
// requests and examine or scroll-back steps. A move is checked against the pseudo-legal moves of
// the record (the server stays the judge), shown on the record's board at once and sent as one
// command line; while the opponent is to move it is kept as the record's premove instead.
// The selection is (from, to): idle (-1, -1), a piece picked up (s, -1), or (s, -1) with the
// promotion picker open. A move shown before the server confirmed it is taken back when the
// server refuses it or it could not be sent.
#pragma once

#include "board/board_sounds.h"
#include "chess/board.h"
#include "protocol/command_sender.h"
#include "session/game_state.h"
#include "settings/shared_settings.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::board {

// What the input asks of the view that shows it.
class MoveInputListener {
public:
    virtual ~MoveInputListener() = default;
    virtual void boardChanged() = 0;
    // A pawn reaches the last row: ask which piece it becomes.
    virtual void promotionRequested(int from, int to, bool black) = 0;
    virtual void promotionClosed() = 0;
    // A spoken selection change ("selected e2").
    virtual void announce(const std::string& text) = 0;
    // A command line could not be sent; the board shows the confirmed position again.
    virtual void sendFailed() = 0;
};

// What a touch point hit: an arrow (1 to 4, 0 none) and a square (kNoSquare none).
struct BoardHit {
    int arrow = 0;
    int square = chess::kNoSquare;
};

class MoveInput {
public:
    MoveInput(const settings::SharedSettings& settings, protocol::CommandSender& sender,
        BoardSounds& sounds, MoveInputListener& listener);

    // A different game drops the selection, the picker and any unconfirmed move.
    void setGame(std::shared_ptr<session::GameState> game);
    const std::shared_ptr<session::GameState>& game() const { return game_; }

    int from() const { return from_; }
    int to() const { return to_; }
    bool promotionShown() const { return promotion_.has_value(); }

    // One touch point: the arrows first, then a square (the first or the second of a move).
    void touch(const BoardHit& hit);
    // A finished click: in drag mode it only puts a picked-up piece back on its own square.
    void tap(const BoardHit& hit);
    // Drags move pieces only in drag mode. True when a piece follows the pointer.
    bool dragStarted(const BoardHit& hit);
    void dragEnded(const BoardHit& hit);
    void dragCancelled();
    // The four arrows, drawn on the board or the Board tab's own buttons: examine commands while
    // the user examines the game, else steps of the local scroll-back board.
    void arrowClicked(int arrow);

    void promotionChosen(std::string_view suffix);
    void promotionCancelled();
    // Escape: the picker closes, or the picked-up piece is put back.
    void clearSelection();
    // The game ended: the picker closes and nothing stays picked up.
    void gameEnded();

    // The server sent a new position for the game: the move shown before it stands.
    void positionConfirmed();
    // The server refused the user's move: the board shows the last confirmed position again.
    void moveRefused();

private:
    void firstTouch(int square);
    void secondTouch(int square);
    bool checkIfPsuedoLegal(int from, int to);
    bool checkLegality(int from, int to) const;
    bool asksForPromotion(int from, int to) const;
    void sendMove(int from, int to, std::string_view suffix);
    void keepConfirmedPosition();
    void restoreConfirmedPosition();
    void deselect();
    void announce(int previous, int next);

    const settings::SharedSettings& settings_;
    protocol::CommandSender& sender_;
    BoardSounds& sounds_;
    MoveInputListener& listener_;
    std::shared_ptr<session::GameState> game_;
    int from_ = chess::kNoSquare;
    int to_ = chess::kNoSquare;
    struct PendingPromotion {
        int from;
        int to;
    };
    std::optional<PendingPromotion> promotion_;
    // The record's board as the server last sent it, while a local move is shown over it.
    std::optional<chess::Board> confirmed_;
};

} // namespace corvane::board
