// The position an analysis follows: the standard start or a FEN set up, with the moves played on
// it since, as a position of normal chess (whose move number numbers a
// variation's moves). The stand-in engine analyses it; the explorer's bridge follows the
// position it handed the engine to know when there is nothing left to analyse. Only legal moves
// are played and only positions that can arise are set; a refused move or FEN leaves
// everything as it was.
#pragma once

#include "rules/move.h"
#include "rules/position.h"

#include <string>
#include <string_view>

namespace corvane::rules {

// Checkmate and stalemate leave the engine no move to analyse.
enum class AnalysisEnd { none, checkmate, stalemate };

class AnalysisPosition {
public:
    // The standard start, White to play move 1.
    AnalysisPosition();

    void reset();
    // Five fields (no move number: move 1) or six. False when the text is not a FEN or the
    // position cannot arise (a side without its one king, a pawn on the first or last rank,
    // the side not to move in check); `problem` then says why.
    bool setBoard(std::string_view fen, std::string* problem = nullptr);
    // A move in coordinate text ("e2e4", "e1g1", "e7e8=Q"; a pawn reaching the last rank without
    // a piece becomes a queen); false unless it is legal here.
    bool play(std::string_view coordinateMove);
    // The legal move `named` names here (rules::legalMoveNamed: a promotion without its piece
    // names the queen's); false when there is none.
    bool play(const Move& named);

    const Position& position() const { return position_; }
    int64_t fullmoveNumber() const { return position_.fullmoveNumber; }
    // All six fields, as the search is handed the position.
    std::string fenText() const;
    // Only mate and stalemate end the analysis: a draw by the counters or by material still
    // has moves worth a look.
    AnalysisEnd end() const;

private:
    Position position_;
};

} // namespace corvane::rules
