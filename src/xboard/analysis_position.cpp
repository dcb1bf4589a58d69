/*
 * Holds one position and replaces or advances it only once the rules core has accepted the input,
 * which is why each method tests first and writes last.
 */
#include "xboard/analysis_position.h"

#include "rules/make_move.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"

namespace corvane::xboard {

AnalysisPosition::AnalysisPosition()
    : position_(rules::standardStart(chess::Variant::Chess))
{
}

void AnalysisPosition::reset()
{
    *this = AnalysisPosition();
}

bool AnalysisPosition::setBoard(std::string_view fen, std::string* problem)
{
    const auto position = rules::readFen(fen);
    // An empty sentence means the position can be used. The test comes first because an unread FEN
    // leaves nothing to dereference.
    std::string why = position ? rules::validityProblem(*position) : "not a position";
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
    const auto move = rules::moveFromCoordinates(position_, coordinateMove);
    if (!move)
        return false;
    rules::play(position_, *move);
    return true;
}

std::string AnalysisPosition::fenText() const
{
    return rules::fenText(position_);
}

} // namespace corvane::xboard
