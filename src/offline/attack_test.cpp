/*
 * Decides whether a square is attacked by looking outward from it: first to the two pawn squares,
 * then to the knight squares, then along the eight rays to the first piece met. The distances and
 * targets come from tables that are built once and only read afterwards. isKingAttacked works out
 * which colour defends and passes the question on with the other colour as attacker. Whether an
 * attacker is pinned plays no part.
 */
#include "offline/attack_test.h"

namespace corvane::offline {

using namespace chess::piece;

namespace {

    SquareTables buildTables()
    {
        SquareTables t;
        constexpr int32_t knight[8][2] = { { 2, -1 }, { 2, 1 }, { 1, -2 }, { 1, 2 }, { -2, -1 },
            { -2, 1 }, { -1, 2 }, { -1, -2 } };
        constexpr int32_t king[8][2] = { { 1, 0 }, { 1, 1 }, { 1, -1 }, { 0, 1 }, { 0, -1 },
            { -1, 1 }, { -1, -1 }, { -1, 0 } };
        // The order must match kSteps entry for entry, because rayLength and kSteps are read with
        // the same index.
        constexpr int32_t direction[8][2] = { { 1, 1 }, { 1, -1 }, { -1, 1 }, { -1, -1 }, { 1, 0 },
            { -1, 0 }, { 0, 1 }, { 0, -1 } };
        auto onBoard = [](int32_t r, int32_t c) { return r >= 0 && r < 8 && c >= 0 && c < 8; };
        for (int32_t s = 0; s < 64; ++s) {
            const int32_t r = rowOf(s), c = columnOf(s);
            for (int d = 0; d < 8; ++d) {
                int8_t n = 0;
                while (onBoard(r + (n + 1) * direction[d][0], c + (n + 1) * direction[d][1]))
                    ++n;
                t.rayLength[s][d] = n;
            }
            int k = 0, g = 0;
            for (int j = 0; j < 8; ++j) {
                // Row and column are tested before the index is formed, since an index alone can
                // wrap: from square 7 the step { 1, 2 } gives 17, which is on the board but in
                // column 1.
                if (onBoard(r + knight[j][0], c + knight[j][1]))
                    t.knightTargets[s][k++]
                        = static_cast<int8_t>(s + knight[j][0] * 8 + knight[j][1]);
                if (onBoard(r + king[j][0], c + king[j][1]))
                    t.kingTargets[s][g++] = static_cast<int8_t>(s + king[j][0] * 8 + king[j][1]);
            }
            // Nine places hold at most eight targets and this end mark, on which the reading loop
            // depends.
            t.knightTargets[s][k] = -1;
            t.kingTargets[s][g] = -1;
        }
        return t;
    }

} // namespace

const SquareTables& squareTables()
{
    // A local static is built at the first call, and the language makes that happen once even with
    // several threads.
    static const SquareTables tables = buildTables();
    return tables;
}

bool isSquareAttacked(const Board& board, int32_t square, bool byWhite, bool playerWhite)
{
    if (square < 0 || square > 63)
        return false;
    const int32_t offset = byWhite ? 0 : blackOffset;
    const int32_t pawn = whitePawn + offset, knight = whiteKnight + offset;
    const int32_t bishop = whiteBishop + offset, rook = whiteRook + offset;
    const int32_t queen = whiteQueen + offset, king = whiteKing + offset;
    const int32_t column = columnOf(square);
    // A pawn moving up the display attacks up-left and up-right, so it stands one row below.
    const int32_t below = byWhite == playerWhite ? 8 : -8;
    // With White attacking and drawn at the bottom, square 27 gives pawnRow 35, so pawns on 34 and
    // 36 attack it. The column tests below keep edge squares from reaching into the next row.
    const int32_t pawnRow = square + below;
    if (pawnRow >= 0 && pawnRow < 64) {
        if (column > 0 && board[pawnRow - 1] == pawn)
            return true;
        if (column < 7 && board[pawnRow + 1] == pawn)
            return true;
    }
    const SquareTables& t = squareTables();
    for (const int8_t* s = t.knightTargets[square].data(); *s >= 0; ++s) {
        if (board[*s] == knight)
            return true;
    }
    for (int d = 0; d < 8; ++d) {
        const int32_t step = SquareTables::kSteps[d];
        // Directions 0 to 3 are the diagonals, so a bishop counts there and a rook on the rest.
        const int32_t slider = d < 4 ? bishop : rook;
        const int32_t length = t.rayLength[square][d];
        int32_t at = square;
        for (int32_t k = 1; k <= length; ++k) {
            at += step;
            const int32_t code = board[at];
            if (code == empty)
                continue;
            // A king reaches one step only. The first piece met ends the ray either way, as it
            // blocks whatever stands behind it.
            if (code == slider || code == queen || (k == 1 && code == king))
                return true;
            break;
        }
    }
    return false;
}

bool isKingAttacked(const Board& board, int32_t square, bool playerWhite)
{
    if (square < 0 || square > 63)
        return false;
    const int32_t code = board[square];
    const bool defenderWhite = code == empty ? playerWhite : isWhitePiece(code);
    return isSquareAttacked(board, square, !defenderWhite, playerWhite);
}

} // namespace corvane::offline
