// The move rules of the offline board: a piece of the side to move, or of its crazyhouse hand, is
// picked up when a legal move starts from it; only legal moves are made (a Chess960 king may also
// go onto its own rook to castle) and every promotion asks for its piece. While the computer
// thinks, an earlier position is shown or the game has ended, the squares take nothing; the
// arrows step through the game, but rest while the computer thinks. Squares are real squares, the
// right way up whichever colour the human plays.
#pragma once

#include "chessboard/board_rules.h"
#include "offline/legal_moves.h"

#include <functional>
#include <string_view>
#include <vector>

namespace corvane::offline {

class OfflineGame;

class OfflineBoardRules : public chessboard::BoardRules {
public:
    // A legal move was made; `promotion` is "Q", "R", "B", "N", "K" or empty.
    using MoveChosen = std::function<void(const LegalMove& move, std::string_view promotion)>;

    // The game outlives the rules; `computerBusy` tells whether the computer's move is being
    // computed.
    OfflineBoardRules(OfflineGame& game, std::function<bool()> computerBusy);

    void setOnMoveChosen(MoveChosen chosen) { moveChosen_ = std::move(chosen); }

    bool takesMoves() const override;
    bool pickUp(int square) override;
    void putBack(int) override { }
    chessboard::MoveCheck checkMove(int from, int to) override;
    void makeMove(int from, int to, std::string_view promotion) override;
    chessboard::PromotionChoices promotionChoices(int from, int to) const override;
    bool arrowClicked(int arrow) override;

private:
    // The entry that moves from `from` to `to`; a Chess960 king may also be moved onto its own
    // rook to castle. Null when there is none.
    const LegalMove* entryTo(int from, int to) const;

    OfflineGame& game_;
    std::function<bool()> computerBusy_;
    MoveChosen moveChosen_;
};

// A legal move of the game on real squares: from a square or a hand cell (101 to 110), its
// target, the rook a Chess960 castle is also made onto (else kNoSquare), and the game's entry.
struct BoardMove {
    int from = kNoSquare;
    int to = kNoSquare;
    int castleRook = kNoSquare;
    const LegalMove* entry = nullptr;
};

// The game's legal moves as the board reads them; the one place that reads the game's list.
std::vector<BoardMove> boardMoves(const OfflineGame& game);

} // namespace corvane::offline
