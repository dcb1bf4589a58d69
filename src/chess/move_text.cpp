#include "chess/move_text.h"

namespace corvane::chess {

std::string keptMoveText(std::string_view move)
{
    if (move.size() < 4)
        return {};
    // The promotion piece is kept so that replaying the list shows the piece really chosen.
    if (move.size() >= 6 && move[4] == '=')
        return std::string(move.substr(0, 6));
    return std::string(move.substr(0, 4));
}

} // namespace corvane::chess
