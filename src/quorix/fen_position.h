// Builds a position as the offline game would hand it over (display order, the engine playing
// the side to move) from a FEN text, so that the engine's tests and benchmark can hand it any
// position; every user of the program reaches the engine through the rules core and
// rules_adapter.h instead. The text is read by the rules core's reader, strictly for the variant
// (position_fen.h), and handed over by the adapter, so the engine takes exactly the FEN texts
// the core takes.
#pragma once

#include "quorix/position.h"

#include <optional>
#include <string_view>

namespace corvane::quorix {

// The position with the engine as the side to move; nothing for a text the rules core refuses
// as a FEN of the variant that an engine can play on (rules::FenReading::playableMen): no hand,
// "~" mark or check counters the variant lacks, one king a side but in giveaway, no pawn on the
// first or last row, the side not to move not in check.
std::optional<GamePosition> parseFen(std::string_view fen, Variant variant = Variant::chess);

// Sets the position up from a FEN text, as the engine would from the game; false (the position
// unchanged) for a text parseFen refuses.
bool loadFenPosition(Position& pos, std::string_view fen, Variant variant = Variant::chess);

} // namespace corvane::quorix
