// The position the stand-in engine analyses: the standard start or a FEN given by "setboard",
// with the moves played on it since, and the number of the move to be played (for the move
// numbers of a variation). Only legal moves of normal chess are played; a refused move or FEN
// leaves everything as it was.
#pragma once

#include "openings/explorer_position.h"

#include <string>
#include <string_view>

namespace corvane::xboard {

class AnalysisPosition {
public:
    // The standard start, White to play move 1.
    AnalysisPosition() = default;

    void reset();
    // Five fields (no move number: move 1) or six; false for a text that is not a position of
    // normal chess with one king of each colour.
    bool setBoard(std::string_view fen);
    // A move in coordinate text ("e2e4", "e1g1", "e7e8=Q"; a pawn reaching the last rank without
    // a piece becomes a queen); false unless it is legal here.
    bool play(std::string_view coordinateMove);

    const openings::ExplorerPosition& position() const { return position_; }
    int fullmoveNumber() const { return fullmoveNumber_; }
    // All six fields, as the search is handed the position.
    std::string fenText() const;

private:
    openings::ExplorerPosition position_;
    int fullmoveNumber_ = 1;
};

} // namespace corvane::xboard
