// Positions reached by playing SAN moves from the start, for the openings tests.
#pragma once

#include "openings/explorer_position.h"

#include <initializer_list>

namespace corvane::openings::testing {

ExplorerPosition afterMoves(std::initializer_list<const char*> moves);
ExplorerPosition positionFromFen(const char* fen);

} // namespace corvane::openings::testing
