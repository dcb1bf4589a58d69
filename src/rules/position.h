// A position of one of the seven variants, stored the right way up (index 0 = a8, 63 = h1, as
// chess/board.h encodes it; only views turn it): the pieces, the side to move, the castling
// rights, the en-passant square, the crazyhouse hands, the three-check counts and the move
// counters. Castling rights are data: the king's square and the rook square of each right, so
// that standard chess and Chess960 castle by one rule. A position is a plain value.
#pragma once

#include "chess/board.h"
#include "chess/variant.h"

#include <array>
#include <cstdint>

namespace corvane::rules {

using chess::Board;
using chess::kNoSquare;
using chess::Variant;

// The rights still open: while a king stands on `king` and a rook of its colour on a right's
// square, that side may castle towards that rook. Index 0 is White, 1 Black; a right's side is
// 0 for the king side (towards the h-file), 1 for the queen side.
struct CastlingRights {
    std::array<int32_t, 2> king { kNoSquare, kNoSquare };
    std::array<std::array<int32_t, 2>, 2> rook { { { kNoSquare, kNoSquare },
        { kNoSquare, kNoSquare } } };

    int32_t rookOf(bool white, bool kingSide) const
    {
        return rook[white ? 0 : 1][kingSide ? 0 : 1];
    }
    bool has(bool white, bool kingSide) const { return rookOf(white, kingSide) != kNoSquare; }
    void clear(bool white) { rook[white ? 0 : 1] = { kNoSquare, kNoSquare }; }
    bool operator==(const CastlingRights&) const = default;
};

// Crazyhouse: the pieces each side holds, and which men on the board were pawns once (taken,
// they go to the captor's hand as pawns).
struct Hands {
    // Counts by kind: [0]..[4] White's pawn, knight, bishop, rook, queen; [5]..[9] Black's.
    std::array<int32_t, 10> holdings {};
    // Bit s set: the man on square s is a promoted pawn.
    uint64_t promoted = 0;

    static constexpr int index(bool white, int32_t kind) { return (white ? 0 : 5) + kind - 1; }
    int32_t count(bool white, int32_t kind) const { return holdings[index(white, kind)]; }
    bool operator==(const Hands&) const = default;
};

struct Position {
    Variant variant = Variant::Chess;
    Board board {};
    bool whiteToMove = true;
    CastlingRights castling;
    // The square the last ply's double step passed over, or kNoSquare.
    int32_t enPassant = kNoSquare;
    Hands hands;
    // Checks given so far by White and by Black (three checks).
    std::array<int32_t, 2> checksGiven {};
    // Plies since the last pawn move, pawn drop or capture; the number of the move to be made.
    // 64 bits: a FEN may start them at the largest number it reads, and play goes on from there.
    int64_t halfmoveClock = 0;
    int64_t fullmoveNumber = 1;

    bool operator==(const Position&) const = default;
};

inline constexpr bool isWhitePiece(int32_t code)
{
    return code >= chess::piece::whitePawn && code <= chess::piece::whiteKing;
}
inline constexpr bool isBlackPiece(int32_t code)
{
    return code >= chess::piece::blackPawn && code <= chess::piece::blackKing;
}
inline constexpr bool isPiece(int32_t code)
{
    return isWhitePiece(code) || isBlackPiece(code);
}
// The kind of a code: 1 pawn to 6 king, 0 for an empty square.
inline constexpr int32_t kindOf(int32_t code)
{
    return isBlackPiece(code) ? code - chess::piece::blackOffset : (isWhitePiece(code) ? code : 0);
}
// The code of a kind in a colour.
inline constexpr int32_t codeOf(int32_t kind, bool white)
{
    return white ? kind : kind + chess::piece::blackOffset;
}
inline constexpr bool belongsTo(int32_t code, bool white)
{
    return white ? isWhitePiece(code) : isBlackPiece(code);
}
inline constexpr int32_t columnOf(int32_t square)
{
    return square % 8;
}
inline constexpr int32_t rowOf(int32_t square)
{
    return square / 8;
}
// The row of a colour's men at the start: 7 (rank 1) for White, 0 for Black.
inline constexpr int32_t backRow(bool white)
{
    return white ? 7 : 0;
}

// The first square holding `code`, or kNoSquare.
int32_t findPiece(const Board& board, int32_t code);

// A game's start from an arrangement: White to move, every right that the arrangement allows
// (a king on its back rank with a rook on either side of it; in every variant but Chess960 only
// the king on e1/e8 with rooks in the corners), empty hands.
Position startPosition(Variant variant, const Board& board);

// The standard start of a variant.
Position standardStart(Variant variant);

// Material of both sides (pawn 1, knight and bishop 3, rook 5, queen 9), White first.
std::array<int32_t, 2> materialCount(const Board& board);

} // namespace corvane::rules
