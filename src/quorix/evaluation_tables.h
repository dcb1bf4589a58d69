// Constant tables of the evaluations, written row by row from the engine's back rank (row 1)
// as 8 x 8 grids and read by square 1 to 64. The opponent's tables are the engine's with the
// rows reversed and the signs changed, except for the few entries noted as data.
#pragma once

#include <array>

namespace corvane::quorix::tables {

using Grid = std::array<int, 64>; // row 1 first, columns 1 to 8
using Squares = std::array<int, 65>; // by square, entry 0 unused

// Shifts a grid by one so that it can be indexed directly with squares 1 to 64; entry 0 stays 0.
constexpr Squares bySquare(const Grid& g)
{
    Squares out {};
    for (int s = 1; s <= 64; ++s)
        out[s] = g[s - 1];
    return out;
}

// The opponent's table: rows reversed, signs changed.
constexpr Squares mirrored(const Grid& g)
{
    Squares out {};
    for (int s = 1; s <= 64; ++s) {
        int r = (s - 1) / 8, c = (s - 1) % 8;
        // The row is turned and the column kept: square 12 (row 2, column 4) takes the grid's row
        // 7, column 4, so a regular pawn there reads -82.
        out[s] = -g[(7 - r) * 8 + c];
    }
    return out;
}

// The opponent's table of atomic chess: the engine's value at square 65 - s, negated.
constexpr Squares pointMirrored(const Grid& g)
{
    Squares out {};
    // Unlike mirrored, this turns the column too: square 12 takes the grid's row 7, column 5.
    for (int s = 1; s <= 64; ++s)
        out[s] = -g[64 - s];
    return out;
}

// Works on a copy and returns it, so calls can be nested. Row and column count from 1: (4, 4) is
// square 28.
constexpr Squares withEntry(Squares t, int rowNumber, int col, int value)
{
    t[8 * (rowNumber - 1) + col] = value;
    return t;
}

// Added to the pawn's base value. Rows 1 and 8 are 0 because no pawn can stand there. A centre
// pawn on row 2 also gets 0, so moving it to row 4 gains 20.
constexpr Grid regularPawn = {
    0, 0, 0, 0, 0, 0, 0, 0, //
    9, 9, 9, 0, 0, 9, 9, 9, //
    6, 8, 8, 10, 10, 8, 8, 6, //
    6, 8, 12, 20, 20, 12, 8, 6, //
    8, 12, 12, 16, 16, 12, 12, 8, //
    42, 46, 44, 42, 42, 44, 46, 42, //
    82, 86, 84, 82, 82, 84, 86, 82, //
    0, 0, 0, 0, 0, 0, 0, 0, //
};

// Symmetric from left to right and from front to back, so reversing the rows changes nothing but
// the sign.
constexpr Grid knight = {
    0, 4, 8, 10, 10, 8, 4, 0, //
    4, 8, 16, 20, 20, 16, 8, 4, //
    8, 16, 24, 28, 28, 24, 16, 8, //
    10, 20, 28, 32, 32, 28, 20, 10, //
    10, 20, 28, 32, 32, 28, 20, 10, //
    8, 16, 24, 28, 28, 24, 16, 8, //
    4, 8, 16, 20, 20, 16, 8, 4, //
    0, 4, 8, 10, 10, 8, 4, 0, //
};

constexpr Grid regularBishop = {
    14, 14, 14, 14, 14, 14, 14, 14, //
    14, 22, 18, 18, 18, 18, 22, 14, //
    14, 18, 22, 22, 22, 22, 18, 14, //
    14, 18, 22, 22, 22, 22, 18, 14, //
    14, 18, 22, 22, 22, 22, 18, 14, //
    14, 18, 22, 22, 22, 22, 18, 14, //
    14, 22, 18, 18, 18, 18, 22, 14, //
    14, 14, 14, 14, 14, 14, 14, 14, //
};

// Not symmetric: on row 2 columns 6 to 8 are worth 25, 20 and 20, more than on row 3, so advancing
// those pawns a step loses value. Callers must flip the column when the engine is black.
constexpr Grid crazyPawn = {
    0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 25, 20, 20, //
    8, 8, 8, 10, 10, 8, 8, 8, //
    16, 16, 16, 18, 18, 16, 16, 16, //
    24, 24, 24, 26, 26, 24, 24, 24, //
    32, 32, 32, 34, 34, 32, 32, 32, //
    42, 42, 42, 44, 44, 40, 40, 40, //
    0, 0, 0, 0, 0, 0, 0, 0, //
};

// Each entry is the regular bishop's less 14, so the edge is worth 0 and the pattern is unchanged.
constexpr Grid crazyBishop = {
    0, 0, 0, 0, 0, 0, 0, 0, //
    0, 8, 4, 4, 4, 4, 8, 0, //
    0, 4, 8, 8, 8, 8, 4, 0, //
    0, 4, 8, 8, 8, 8, 4, 0, //
    0, 4, 8, 8, 8, 8, 4, 0, //
    0, 4, 8, 8, 8, 8, 4, 0, //
    0, 8, 4, 4, 4, 4, 8, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, //
};

// Written from the king's own back rank and used for both kings; the caller turns the row for the
// opponent's. Values fall steadily with each row away from home.
constexpr Grid crazyKing = {
    1, 2, 0, 0, 0, 2, 1, 0, //
    -10, -10, -10, -10, -10, -50, -10, -10, //
    -40, -40, -40, -40, -50, -60, -50, -40, //
    -50, -50, -50, -50, -60, -70, -60, -60, //
    -60, -60, -60, -60, -70, -80, -70, -70, //
    -70, -70, -70, -80, -80, -80, -80, -80, //
    -90, -90, -90, -90, -90, -90, -90, -90, //
    -100, -100, -100, -100, -100, -100, -100, -100, //
};

// Rows 1 and 8 are equal, as are 2 and 7, and rows 3 to 6 are all alike, so one table serves the
// kings at both ends.
constexpr Grid kingShelterWhite = {
    0, 1, 2, -4, 0, -4, 2, 1, //
    -4, -4, -4, -4, -4, -4, -4, -4, //
    -8, -8, -8, -8, -8, -8, -8, -8, //
    -8, -8, -8, -8, -8, -8, -8, -8, //
    -8, -8, -8, -8, -8, -8, -8, -8, //
    -8, -8, -8, -8, -8, -8, -8, -8, //
    -4, -4, -4, -4, -4, -4, -4, -4, //
    0, 1, 2, -4, 0, -4, 2, 1, //
};

// The white table with its columns reversed, for a board seen from black's side: the best squares
// move from columns 3 and 7 to columns 2 and 6.
constexpr Grid kingShelterBlack = {
    1, 2, -4, 0, -4, 2, 1, 0, //
    -4, -4, -4, -4, -4, -4, -4, -4, //
    -8, -8, -8, -8, -8, -8, -8, -8, //
    -8, -8, -8, -8, -8, -8, -8, -8, //
    -8, -8, -8, -8, -8, -8, -8, -8, //
    -8, -8, -8, -8, -8, -8, -8, -8, //
    -4, -4, -4, -4, -4, -4, -4, -4, //
    1, 2, -4, 0, -4, 2, 1, 0, //
};

// 10 x (distance of the column plus distance of the row from the nearer edge).
constexpr Squares centreTable(int scale)
{
    Squares out {};
    for (int s = 1; s <= 64; ++s) {
        int f = (s - 1) % 8 + 1, r = (s - 1) / 8 + 1;
        // The distance to the nearer edge, 0 to 3 in each direction. With scale 10 a corner gives
        // 0 and square 28 gives 10 * (3 + 3) = 60, so higher means more central.
        int df = f - 1 < 8 - f ? f - 1 : 8 - f;
        int dr = r - 1 < 8 - r ? r - 1 : 8 - r;
        out[s] = scale * (df + dr);
    }
    return out;
}

inline constexpr Squares kingCentreTable = centreTable(10);
inline constexpr Squares giveawayKingTable = centreTable(1);

inline constexpr Squares enginePawnRegular = bySquare(regularPawn);
// Reversing the rows puts -16 on row 4, column 4; the replacement makes it -26.
inline constexpr Squares opponentPawnRegular = withEntry(mirrored(regularPawn), 4, 4, -26);
inline constexpr Squares engineKnight = bySquare(knight);
inline constexpr Squares opponentKnight = withEntry(mirrored(knight), 1, 4, 10);
inline constexpr Squares engineBishopRegular = bySquare(regularBishop);
inline constexpr Squares opponentBishopRegular = mirrored(regularBishop);
inline constexpr Squares enginePawnCrazy = bySquare(crazyPawn);
inline constexpr Squares opponentPawnCrazy = mirrored(crazyPawn);
inline constexpr Squares engineBishopCrazy = bySquare(crazyBishop);
inline constexpr Squares opponentBishopCrazy = mirrored(crazyBishop);
inline constexpr Squares crazyKingTable = bySquare(crazyKing);
inline constexpr Squares kingShelterTableWhite = bySquare(kingShelterWhite);
inline constexpr Squares kingShelterTableBlack = bySquare(kingShelterBlack);

// Indexed by the number of free squares, 0 to 14. A bishop with at most one scores below zero.
// Normal chess counts the entry twice, crazyhouse once.
inline constexpr int bishopMobilityTable[15]
    = { -3, -2, 0, 2, 4, 6, 8, 10, 12, 13, 14, 15, 16, 16, 16 };
// Levels off at 14 from nine free squares on, so further open lines add nothing.
inline constexpr int rookMobilityTable[15]
    = { 0, 2, 4, 6, 8, 10, 11, 12, 13, 14, 14, 14, 14, 14, 14 };

// The first open square is free and each further one costs 10: a count of 5 gives -40, and the
// callers' cap of 14 gives -130.
constexpr int exposure(int count)
{
    return count <= 1 ? 0 : -10 * (count - 1);
}

} // namespace corvane::quorix::tables
