// Whether a square of an offline board is attacked, by piece geometry alone. The side drawn at
// the bottom (the human's colour) has pawns moving up the display, towards index 0. Callers
// pass a king's square, or an empty square on which they have put the king. Atomic chess skips
// these tests altogether (see VariantRules::attacksCount).
#pragma once

#include "offline/offline_position.h"

#include <array>
#include <cstdint>

namespace corvane::offline {

// Steps of the eight directions (diagonals first) and, per square, how many steps stay on the
// board in each, never wrapping between the edge columns.
struct SquareTables {
    static constexpr int32_t kSteps[8] = { 9, 7, -7, -9, 8, -8, 1, -1 };
    std::array<std::array<int8_t, 8>, 64> rayLength {};
    // Knight and king targets of each square, ending in -1.
    std::array<std::array<int8_t, 9>, 64> knightTargets {};
    std::array<std::array<int8_t, 9>, 64> kingTargets {};
};
const SquareTables& squareTables();

// True when a piece of `byWhite`'s colour attacks `square`.
bool isSquareAttacked(const Board& board, int32_t square, bool byWhite, bool playerWhite);

// True when the king (or piece) on `square` is attacked by the other colour; an empty square
// counts as the bottom side's.
bool isKingAttacked(const Board& board, int32_t square, bool playerWhite);

} // namespace corvane::offline
