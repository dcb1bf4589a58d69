// FEN text to the offline game's arrays, in the orientation the engine sees them: the rules
// core reads, the adapter hands over.
#include "quorix/fen_position.h"

#include "quorix/rules_adapter.h"
#include "rules/position_fen.h"

namespace corvane::quorix {

std::optional<GamePosition> parseFen(std::string_view fen, Variant variant)
{
    const auto position = rules::readFen(fen, coreVariant(variant), rules::FenReading::playableMen);
    if (!position)
        return std::nullopt;
    return gamePositionOf(*position);
}

bool loadFenPosition(Position& pos, std::string_view fen, Variant variant)
{
    std::optional<GamePosition> position = parseFen(fen, variant);
    if (!position)
        return false;
    pos.setUp(*position);
    return true;
}

} // namespace corvane::quorix
