// The position key that addresses the opening book, the ECO names and the user's marks and
// notes: a 64-bit Zobrist key written as unsigned decimal digits. Its random table comes from
// our own minimal-standard generator (x <- 16807 x mod 2^31 - 1, seeded with 1000), so the key of
// a position is the same on every platform, in the client and in the database builder.
#pragma once

#include "openings/explorer_position.h"

#include <cstdint>
#include <string>

namespace corvane::openings {

uint64_t positionKey(const ExplorerPosition& position);

// The key as the databases write it: decimal digits, no sign, no leading zeros.
std::string positionKeyText(const ExplorerPosition& position);

} // namespace corvane::openings
