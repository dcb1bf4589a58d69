// Crazyhouse pieces in hand: ten counts, indices 0-4 White pawn, knight, bishop, rook, queen and
// 5-9 the same for Black. The server sends them as a "<b1>" line whose fifth and seventh words are
// White's and Black's pieces between brackets: "<b1> game 6 white [PPN] black [QR]".
#pragma once

#include "session/game_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::protocol {

using session::Holdings;

struct HoldingsWords {
    std::string white;
    std::string black;
};

// The two bracketed words of a holdings line; none when the line is too short or a word is not a
// bracketed run.
std::optional<HoldingsWords> parseHoldingsLine(std::string_view line);

// Counts the upper-case piece letters P, N, B, R, Q inside each word's brackets (the first and
// last characters are dropped); other characters are passed over. None when a word is shorter than
// its two brackets.
std::optional<session::Holdings> countHoldings(std::string_view white, std::string_view black);

// Applies a "<b1>" line to a record; a malformed line keeps the previous counts.
void setCrazyBoard(session::GameState& game, std::string_view line);
void parseCrazyHoldings(session::GameState& game, std::string_view white, std::string_view black);

} // namespace corvane::protocol
