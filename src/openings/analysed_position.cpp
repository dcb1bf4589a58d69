/*
 * Follows the engine's position in an optional and reports whether it is mate or stalemate. An
 * empty optional means unknown: play() then does nothing and end() answers none, until setLine()
 * or setFen() supplies a readable start.
 */
#include "openings/analysed_position.h"

#include "rules/game_end.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"

namespace corvane::openings {

void AnalysedPosition::setLine(std::string_view startFen, const std::vector<std::string>& moves)
{
    if (startFen.empty())
        position_ = rules::standardStart(rules::Variant::Chess);
    else
        setFen(startFen);
    // Once the start or a move fails, the remaining calls do nothing, so a later move is not
    // played on a position it does not belong to.
    for (const std::string& move : moves)
        play(move);
}

void AnalysedPosition::setFen(std::string_view fen)
{
    position_ = rules::readFen(fen);
}

void AnalysedPosition::play(std::string_view coordinateMove)
{
    if (!position_)
        return;
    const auto move = rules::moveFromCoordinates(*position_, coordinateMove);
    if (!move) {
        // Keeping the old position would let end() answer for one the engine has already left.
        position_.reset();
        return;
    }
    rules::play(*position_, *move);
}

AnalysisEnd AnalysedPosition::end() const
{
    if (!position_)
        return AnalysisEnd::none;
    // Only mate and stalemate leave the engine nothing to search; a draw by the counters or
    // material still has moves worth a look.
    const rules::GameEnd end = rules::decideEnd(*position_, rules::legalMoves(*position_), false);
    switch (end.kind) {
    case rules::EndKind::checkmate:
        return AnalysisEnd::checkmate;
    case rules::EndKind::stalemate:
        return AnalysisEnd::stalemate;
    default:
        return AnalysisEnd::none;
    }
}

} // namespace corvane::openings
