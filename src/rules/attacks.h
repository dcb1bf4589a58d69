// Whether a square is attacked, by the geometry of the men alone, on a board the right way up
// (White's pawns take towards rank 8). The tables give each square's knight and king targets
// and how far each of the eight directions reaches before the edge, never wrapping between the
// a- and h-files.
#pragma once

#include "rules/position.h"

#include <array>
#include <cstdint>

namespace corvane::rules {

struct SquareTables {
    // Diagonals first, then the lines.
    static constexpr int32_t kSteps[8] = { 9, 7, -7, -9, 8, -8, 1, -1 };
    std::array<std::array<int8_t, 8>, 64> rayLength {};
    // Targets of each square, ending in -1.
    std::array<std::array<int8_t, 9>, 64> knightTargets {};
    std::array<std::array<int8_t, 9>, 64> kingTargets {};
};
// Built while compiling, so reading them costs no call and no check that they are made.
extern const SquareTables kSquareTables;
inline const SquareTables& squareTables()
{
    return kSquareTables;
}

// True when a man of `byWhite`'s colour attacks `square`; with `kingsAttack` false a king
// does not count (in atomic chess a king cannot capture).
bool isSquareAttacked(const Board& board, int32_t square, bool byWhite, bool kingsAttack = true);

// The two kings stand side by side.
bool kingsTouch(const Board& board);

// The king of `white` is attacked: by any man in the variants with check, by any man but the
// other king in atomic, where touching kings are never in check. False without such a king
// and in giveaway, which has no check.
bool isInCheck(const Board& board, bool white, chess::Variant variant);

} // namespace corvane::rules
