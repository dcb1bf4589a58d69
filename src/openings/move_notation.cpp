/*
 * Passes explorer positions to the rules core to write and read move texts.
 */
#include "openings/move_notation.h"

#include "rules/san_reader.h"
#include "rules/san_writer.h"

namespace corvane::openings {

std::string sanText(const ExplorerPosition& position, const rules::Move& move)
{
    // The matched legal move is written, not `move`, which may lack its promotion piece.
    const auto legal = position.legalMove(move);
    return legal ? rules::sanText(position.rules(), *legal) : std::string();
}

std::optional<rules::Move> resolveMoveToken(
    const ExplorerPosition& position, std::string_view token)
{
    return rules::resolveMoveToken(position.rules(), token);
}

} // namespace corvane::openings
