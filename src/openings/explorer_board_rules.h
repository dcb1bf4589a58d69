// The move rules of the explorer's board: a piece of the side to move with a legal move may be
// picked up, only legal moves are played (a promotion asks for its piece, with the move sound) and
// the four arrows step through the line. While a result is shown, or the user plays a server
// game, the squares take nothing; the arrows still work. Squares are real squares (0 = a8), as
// the line's are, whichever way the board is turned.
#pragma once

#include "chessboard/board_rules.h"
#include "openings/explorer_game_state.h"
#include "rules/move.h"
#include "settings/shared_settings.h"

#include <optional>
#include <string_view>
#include <vector>

namespace corvane::openings {

// What a running analysis of the line must hear when the line on view changes; the numbers are
// the analysis panel's own: stop, one more move from the position it analyses, or the line anew.
enum class AnalysisChange { Stop = 0, Move = 1, Line = 2 };

class ExplorerBoardListener {
public:
    virtual ~ExplorerBoardListener() = default;
    // A move was added to the line, or the ply on view changed: the line on view is new.
    virtual void lineChanged() = 0;
    // `move`: the move played on with AnalysisChange::Move, else none.
    virtual void analysisChanged(AnalysisChange change, const std::optional<rules::Move>& move) = 0;
    virtual void playSound(std::string_view name) = 0;
};

class ExplorerBoardRules : public chessboard::BoardRules {
public:
    // The game state, settings and listener outlive the rules.
    ExplorerBoardRules(ExplorerGameState& game, const settings::SharedSettings& settings,
        ExplorerBoardListener& listener);

    void setIsPlaying(bool playing) { isPlaying_ = playing; }
    bool isPlaying() const { return isPlaying_; }

    // Plays the move (from the book list, Move Now or the promotion picker) with its sound, as
    // ExplorerGameState::sendMove reads it. False, with nothing changed, for a move that is not
    // legal on view.
    bool sendMove(const rules::Move& move);

    bool takesMoves() const override;
    bool pickUp(int square) override;
    void putBack(int) override { }
    chessboard::MoveCheck checkMove(int from, int to) override;
    void makeMove(const rules::Move& move, bool blackHand) override;
    chessboard::PromotionChoices promotionChoices(int from, int to) const override;
    bool arrowClicked(int arrow) override;

private:
    bool ownPieces(int a, int b) const;

    ExplorerGameState& game_;
    const settings::SharedSettings& settings_;
    ExplorerBoardListener& listener_;
    bool isPlaying_ = false;
};

} // namespace corvane::openings
