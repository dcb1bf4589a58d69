// The move rules of the offline board: a piece of the side to move, or of its crazyhouse hand, is
// picked up when a legal move starts from it; only legal moves are made (a Chess960 king may also
// go onto its own rook to castle) and every promotion asks for its piece. While the computer
// thinks, an earlier position is shown or the game has ended, the squares take nothing; the
// arrows step through the game, but rest while the computer thinks. Squares are real squares, the
// right way up whichever colour the human plays.
#pragma once

#include "chessboard/board_rules.h"
#include "rules/move.h"

#include <functional>
#include <vector>

namespace corvane::offline {

class OfflineGame;

class OfflineBoardRules : public chessboard::BoardRules {
public:
    // A legal move of the shown position was made (with its promotion piece).
    using MoveChosen = std::function<void(const rules::Move& move)>;

    // The game outlives the rules; `computerBusy` tells whether the computer's move is being
    // computed.
    OfflineBoardRules(OfflineGame& game, std::function<bool()> computerBusy);

    void setOnMoveChosen(MoveChosen chosen) { moveChosen_ = std::move(chosen); }

    bool takesMoves() const override;
    bool pickUp(int square) override;
    void putBack(int) override { }
    chessboard::MoveCheck checkMove(int from, int to) override;
    void makeMove(const rules::Move& move, bool blackHand) override;
    chessboard::PromotionChoices promotionChoices(int from, int to) const override;
    bool arrowClicked(int arrow) override;

private:
    // The legal moves from square `from` to square `to` (a promotion once per
    // piece); a Chess960 king may also be moved onto its own rook to castle.
    std::vector<rules::Move> movesTo(int from, int to) const;

    OfflineGame& game_;
    std::function<bool()> computerBusy_;
    MoveChosen moveChosen_;
};

// Where the selected piece may go, as the board shows it: each legal target, a Chess960 castle
// on its rook's square.
std::vector<int> shownTargets(const OfflineGame& game, int from);

// The legal moves that leave square `from`, a holdings square (chessboard::kHoldingsBase
// + 1 to + 10) for a drop.
std::vector<rules::Move> movesFrom(const OfflineGame& game, int from);

} // namespace corvane::offline
