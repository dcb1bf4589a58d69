// The position part of the offline game: the board in display order (turned by 180 degrees when
// the human plays Black), the castle squares, the en-passant squares, the crazyhouse hands and
// the counters. It is always a function of the start position and the plies replayed on it;
// the rules in move_rules.h are the only code that changes it.
#pragma once

#include "chess/board.h"
#include "chess/variant.h"

#include <array>
#include <cstdint>

namespace corvane::offline {

using chess::Board;
using chess::kNoSquare;
using chess::Variant;

// What the rules need to know beyond the position: the variant and the orientation. The human's
// colour is drawn at the bottom; its pawns move up the display (towards index 0).
struct GameRules {
    Variant variant = Variant::Chess;
    bool playerWhite = true;
};

// Slots of the castle squares: the display index of each king and of each side's first and
// second rook as met in index order at the start, or kNoSquare once the right is gone.
enum CastleSlot { k1w, r1w, r2w, k1b, r1b, r2b };
using CastleSquares = std::array<int32_t, 6>;

// Pieces in hand and where each side's pawns (and promoted pawns) stand, for crazyhouse.
struct Hands {
    // Counts by kind: [0]..[4] White's pawn, knight, bishop, rook, queen; [5]..[9] Black's.
    std::array<int32_t, 10> holdings {};
    // Each side's hand as piece codes in capture order, slots 1..31 (0 free; slot 0 unused).
    std::array<int32_t, 32> whitePlops {};
    std::array<int32_t, 32> blackPlops {};
    // Display squares of pawns and promoted pawns in slots 1..16 (-1 free; slot 0 unused).
    std::array<int32_t, 17> whitePawns {};
    std::array<int32_t, 17> blackPawns {};
};

struct Position {
    Board board {};
    CastleSquares castleRights {};
    // The square a side's pawn passed on its double step in the last ply, or kNoSquare.
    int32_t whiteEnPassant = kNoSquare;
    int32_t blackEnPassant = kNoSquare;
    Hands hands;
    int32_t whiteChecks = 0;
    int32_t blackChecks = 0;
    // Plies since the last pawn move, pawn drop or capture.
    int32_t fiftyMoveCounter = 0;
};

inline constexpr bool isWhitePiece(int32_t code)
{
    return code >= chess::piece::whitePawn && code <= chess::piece::whiteKing;
}
inline constexpr bool isBlackPiece(int32_t code)
{
    return code >= chess::piece::blackPawn && code <= chess::piece::blackKing;
}
inline constexpr bool isPawn(int32_t code)
{
    return code == chess::piece::whitePawn || code == chess::piece::blackPawn;
}
inline constexpr bool isKing(int32_t code)
{
    return code == chess::piece::whiteKing || code == chess::piece::blackKing;
}
inline constexpr bool isRook(int32_t code)
{
    return code == chess::piece::whiteRook || code == chess::piece::blackRook;
}
inline constexpr int32_t kindOf(int32_t code)
{
    return code > chess::piece::blackOffset ? code - chess::piece::blackOffset : code;
}
inline constexpr int32_t columnOf(int32_t square)
{
    return square % 8;
}
inline constexpr int32_t rowOf(int32_t square)
{
    return square / 8;
}

// The start of a game: `whiteOrder` (a board in White's order, index 0 = a8) turned for a Black
// human, with the castle squares, pawn lists and counters it implies.
Position startPosition(const Board& whiteOrder, const GameRules& rules);

// The first display index holding `code`, or kNoSquare.
int32_t findPiece(const Board& board, int32_t code);

// Material of both sides (pawn 1, knight and bishop 3, rook 5, queen 9), White first.
std::array<int32_t, 2> materialCount(const Board& board);

} // namespace corvane::offline
