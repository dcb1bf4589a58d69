/*
 * Holds one position, which a FEN replaces and a legal move advances. Input is turned into a local
 * value and tested first, so position_ is written only once nothing is left to refuse.
 */
#include "rules/analysis_position.h"

#include "rules/game_end.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"

namespace corvane::rules {

AnalysisPosition::AnalysisPosition()
    : position_(standardStart(Variant::Chess))
{
}

void AnalysisPosition::reset()
{
    *this = AnalysisPosition();
}

bool AnalysisPosition::setBoard(std::string_view fen, std::string* problem)
{
    const auto position = readFen(fen);
    std::string why = position ? validityProblem(*position) : "not a position";
    if (!why.empty()) {
        if (problem)
            *problem = std::move(why);
        return false;
    }
    position_ = *position;
    return true;
}

bool AnalysisPosition::play(std::string_view coordinateMove)
{
    const auto move = moveFromCoordinates(position_, coordinateMove);
    return move && play(*move);
}

bool AnalysisPosition::play(const Move& named)
{
    const auto move = legalMoveNamed(position_, named);
    if (!move)
        return false;
    // The qualifier is needed: inside the class a bare play finds the two members and hides the
    // function that changes a position.
    rules::play(position_, *move);
    return true;
}

std::string AnalysisPosition::fenText() const
{
    return rules::fenText(position_);
}

AnalysisEnd AnalysisPosition::end() const
{
    // No earlier positions are kept here, so a third repetition cannot be known; false is passed,
    // and a repetition would map to none below anyway.
    const GameEnd end = decideEnd(position_, legalMoves(position_), false);
    switch (end.kind) {
    case EndKind::checkmate:
        return AnalysisEnd::checkmate;
    case EndKind::stalemate:
        return AnalysisEnd::stalemate;
    default:
        return AnalysisEnd::none;
    }
}

} // namespace corvane::rules
