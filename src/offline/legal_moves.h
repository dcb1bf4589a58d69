// The legal moves of the offline game as its board shows them: the rules core's list (which the
// game keeps the right way up) with every square named as a display index (turned by 180
// degrees when the human plays Black), a drop's origin as its hand cell (101 to 105 White's
// pawn to queen, 106 to 110 Black's), a Chess960 castle flagged -1 with the rook nearer display
// index 0 and -2 with the other, and a pawn move to the last row listed once (the piece is
// chosen when the move is made).
#pragma once

#include "offline/ply.h"
#include "rules/move.h"
#include "rules/position.h"

#include <array>
#include <cstdint>
#include <string>

namespace corvane::offline {

using chess::Board;
using chess::kNoSquare;
using chess::Variant;
using rules::isBlackPiece;
using rules::isWhitePiece;
using rules::kindOf;

// What the display needs to know beyond the position: the variant and the orientation. The
// human's colour is drawn at the bottom.
struct GameRules {
    Variant variant = Variant::Chess;
    bool playerWhite = true;

    // A display index and the square it shows (the same turn both ways).
    int32_t shown(int32_t square) const { return playerWhite ? square : 63 - square; }
};

struct LegalMove {
    // Display index, or kCrazySquareOffset + n for a drop.
    int32_t from = 0;
    int32_t to = 0;
    // 0 for every ordinary move; -1 a Chess960 castle with the first rook, -2 with the second.
    int32_t castle = 0;

    bool operator==(const LegalMove&) const = default;
};

inline constexpr int kMaxLegalMoves = 1000;

struct LegalMoveList {
    std::array<LegalMove, kMaxLegalMoves> moves;
    int count = 0;

    const LegalMove* begin() const { return moves.data(); }
    const LegalMove* end() const { return moves.data() + count; }
    bool empty() const { return count == 0; }
    void add(int32_t from, int32_t to, int32_t castle = 0)
    {
        if (count < kMaxLegalMoves)
            moves[count++] = { from, to, castle };
    }
};

// The shown list of the core's legal moves of `position`.
void shownMoves(const rules::Position& position, const rules::MoveList& legal,
    const GameRules& rules, LegalMoveList& list);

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
bool isPromotion(const rules::Position& position, const LegalMove& move, const GameRules& rules);

// The ply of an entry; `promotion` is a White code 2..6 or 0.
Ply plyOf(const LegalMove& move, int32_t promotion, const GameRules& rules);

} // namespace corvane::offline
