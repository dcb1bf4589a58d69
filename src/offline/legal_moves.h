// The legal moves of the side to move in an offline position, for every variant: pawn, piece
// and king moves, ordinary and Chess960 castling, crazyhouse drops, the removal of moves that
// leave the own king attacked, and compulsory captures. Entries come in square order (display
// index 0 upward), each piece's moves in a fixed direction order, a king's castles after its
// steps, drops last. A pawn move to the last row is one entry; the promotion piece is chosen
// when the move is made. The list holds only legal entries (nothing is marked removed).
#pragma once

#include "offline/offline_position.h"
#include "offline/ply.h"

#include <array>
#include <cstdint>
#include <string>

namespace corvane::offline {

struct LegalMove {
    // Display index, or kCrazySquareOffset + n for a drop (101..105 White's pawn to queen,
    // 106..110 Black's).
    int32_t from = 0;
    int32_t to = 0;
    // 0 for every ordinary move; -1 a Chess960 castle with the first rook, -2 with the second.
    int32_t castle = 0;

    bool operator==(const LegalMove&) const = default;
};

// No position of the seven variants comes near this: 30 men with at most 27 moves each, king
// moves, and five kinds of drop on at most 62 empty squares.
inline constexpr int kMaxLegalMoves = 1000;

struct LegalMoveList {
    std::array<LegalMove, kMaxLegalMoves> moves;
    int count = 0;

    const LegalMove* begin() const { return moves.data(); }
    const LegalMove* end() const { return moves.data() + count; }
    bool empty() const { return count == 0; }
    void add(int32_t from, int32_t to, int32_t castle = 0)
    {
        moves[count++] = { from, to, castle };
    }
};

// Fills `list` with the legal moves of the given side.
void fetchMoves(
    const Position& position, bool whiteToMove, const GameRules& rules, LegalMoveList& list);

// The code of the piece a drop entry's from value stands for, and back.
inline constexpr int32_t dropPiece(int32_t from)
{
    const int32_t n = from - kCrazySquareOffset;
    return n <= 5 ? n : n + 1;
}
inline constexpr int32_t dropSquare(int32_t code)
{
    return kCrazySquareOffset + (code <= 6 ? code : code - 1);
}
inline constexpr bool isDrop(int32_t from)
{
    return from > kCrazySquareOffset;
}

// True when the entry moves a pawn onto its last row (the mover chooses the piece).
bool isPromotion(const Position& position, const LegalMove& move, const GameRules& rules);

// The ply of an entry; `promotion` is a White code 2..6 or 0.
Ply plyOf(const LegalMove& move, int32_t promotion, const GameRules& rules);

} // namespace corvane::offline
