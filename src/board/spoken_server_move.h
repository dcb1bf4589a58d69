// The server board's last move as a screen reader says it: the move as the server wrote it
// ("12...Nxe4+", "o-o-o"), with its letters and signs in words ("check", castling in every form
// the server writes it, Black's move number as sent).
#pragma once

#include <string>
#include <string_view>

namespace corvane::board {

std::string spokenServerMove(std::string_view move);

} // namespace corvane::board
