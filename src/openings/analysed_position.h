// The position the engine was last handed, followed through the bridge's commands (a line from
// a FEN or the standard start, a FEN alone, one more move), so that the bridge knows when it is
// over: at checkmate or stalemate the engine has no move to analyse, and the panel says so
// instead of keeping the variation of the position before. The rules core decides. A text the
// core cannot read leaves the position unknown until the next line or FEN; an unknown position
// is never over.
#pragma once

#include "rules/position.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::openings {

enum class AnalysisEnd { none, checkmate, stalemate };

class AnalysedPosition {
public:
    // The start (a FEN, or the standard start when empty) and the moves in coordinate text.
    void setLine(std::string_view startFen, const std::vector<std::string>& moves);
    void setFen(std::string_view fen);
    void play(std::string_view coordinateMove);
    void forget() { position_.reset(); }

    AnalysisEnd end() const;

private:
    std::optional<rules::Position> position_;
};

} // namespace corvane::openings
