// The move rules of the Board tab's board. Any piece may be picked up; a move is checked against
// the record's pseudo-legal moves only (the server judges), shown at once and sent as one line, or
// kept as the premove while the opponent is to move (a click on its from square takes it back).
// The arrows examine on the server or step the scroll-back board. What is shown beyond the
// record lives in the view's BoardViewState.
#pragma once

#include "board/board_view_state.h"
#include "chessboard/board_rules.h"
#include "chessboard/board_sounds.h"
#include "protocol/command_sender.h"
#include "session/game_state.h"
#include "settings/shared_settings.h"

#include <functional>
#include <memory>

namespace corvane::board {

class ServerBoardRules : public chessboard::BoardRules {
public:
    // The settings, sender, sounds and view state outlive the rules.
    ServerBoardRules(const settings::SharedSettings& settings, protocol::CommandSender& sender,
        chessboard::BoardSounds& sounds, BoardViewState& view);

    void setGame(std::shared_ptr<session::GameState> game) { game_ = std::move(game); }
    const std::shared_ptr<session::GameState>& game() const { return game_; }
    // A command line could not be sent: the board shows the confirmed position again and says
    // so through this.
    void setOnSendFailed(std::function<void()> failed) { sendFailed_ = std::move(failed); }

    // The user is to move in `game`: the premove kept for it is sent.
    void userToMove(const session::GameState& game);

    bool takesMoves() const override;
    bool pickUp(int square) override;
    void putBack(int square) override;
    chessboard::MoveCheck checkMove(int from, int to) override;
    void makeMove(const rules::Move& move, bool blackHand) override;
    chessboard::PromotionChoices promotionChoices(int from, int to) const override;
    bool arrowClicked(int arrow) override;

private:
    bool premoving() const;
    const chess::Board& shownBoard() const;
    bool checkIfPseudoLegal(int from, int to);
    // Squares the right way up.
    bool checkLegality(int from, int to) const;
    // The shown board as the rules core reads it: the side of `mover` (a piece code) is to move,
    // the en-passant square is the record's; rights and hands are the server's to judge.
    rules::Position shownPosition(int32_t mover) const;
    bool asksForPromotion(int from, int to) const;
    // Sends the move, or keeps it as the premove while the opponent is to move.
    void sendMove(const rules::Move& move, bool blackHand);
    void failed();

    const settings::SharedSettings& settings_;
    protocol::CommandSender& sender_;
    chessboard::BoardSounds& sounds_;
    BoardViewState& view_;
    std::shared_ptr<session::GameState> game_;
    std::function<void()> sendFailed_;
};

} // namespace corvane::board
