// The position the stand-in engine analyses: the standard start or a FEN given by "setboard",
// with the moves played on it since, as a position of normal chess of the rules core (whose
// move number numbers a variation's moves). Only legal moves are played and only positions
// that can arise are set; a refused move or FEN leaves everything as it was.
#pragma once

#include "rules/position.h"

#include <string>
#include <string_view>

namespace corvane::xboard {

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

    const rules::Position& position() const { return position_; }
    int fullmoveNumber() const { return position_.fullmoveNumber; }
    // All six fields, as the search is handed the position.
    std::string fenText() const;

private:
    rules::Position position_;
};

} // namespace corvane::xboard
