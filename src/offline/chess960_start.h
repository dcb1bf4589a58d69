// Chess960 start arrangements: the standard set-up procedure (bishops on squares of opposite
// colours, queen and knights on the free squares, then rook, king, rook from left to right),
// Black's pieces mirroring White's file by file.
#pragma once

#include "offline/uniform_random.h"

#include "chess/board.h"

namespace corvane::offline {

// A start position in White's order (index 0 = a8).
chess::Board chess960StartPosition(const UniformRandom& random);

} // namespace corvane::offline
