/*
 * Finds attacks by looking outward from the target square: at the squares a pawn or knight would
 * attack it from, then along eight rays to the first man met. The tables, built at compile time,
 * bound those scans so that they cannot leave the board or wrap round an edge. isInCheck locates
 * the king and puts the variant's rules on top of that plain geometry.
 */
#include "rules/attacks.h"

#include "rules/variant_rules.h"

namespace corvane::rules {

using namespace chess::piece;

namespace {

    // The rows of `direction` must keep the order of SquareTables::kSteps, since a ray length is
    // read with the step of the same index: { 1, -1 } is a row up and a column down, 8 - 1 = 7,
    // the second step.
    constexpr SquareTables buildTables()
    {
        SquareTables t;
        constexpr int32_t knight[8][2] = { { 2, -1 }, { 2, 1 }, { 1, -2 }, { 1, 2 }, { -2, -1 },
            { -2, 1 }, { -1, 2 }, { -1, -2 } };
        constexpr int32_t king[8][2] = { { 1, 0 }, { 1, 1 }, { 1, -1 }, { 0, 1 }, { 0, -1 },
            { -1, 1 }, { -1, -1 }, { -1, 0 } };
        constexpr int32_t direction[8][2] = { { 1, 1 }, { 1, -1 }, { -1, 1 }, { -1, -1 }, { 1, 0 },
            { -1, 0 }, { 0, 1 }, { 0, -1 } };
        auto onBoard = [](int32_t r, int32_t c) { return r >= 0 && r < 8 && c >= 0 && c < 8; };
        for (int32_t s = 0; s < 64; ++s) {
            const int32_t r = rowOf(s), c = columnOf(s);
            for (int d = 0; d < 8; ++d) {
                int8_t n = 0;
                // Counts the steps that stay on the board: from square 0 direction { 1, 1 } gives
                // 7 and { 1, -1 } gives 0.
                while (onBoard(r + (n + 1) * direction[d][0], c + (n + 1) * direction[d][1]))
                    ++n;
                t.rayLength[s][d] = n;
            }
            int k = 0, g = 0;
            for (int j = 0; j < 8; ++j) {
                if (onBoard(r + knight[j][0], c + knight[j][1]))
                    t.knightTargets[s][k++]
                        = static_cast<int8_t>(s + knight[j][0] * 8 + knight[j][1]);
                if (onBoard(r + king[j][0], c + king[j][1]))
                    t.kingTargets[s][g++] = static_cast<int8_t>(s + king[j][0] * 8 + king[j][1]);
            }
            // Readers scan until a negative entry. At most eight targets fit before it, hence nine
            // places; without it a scan would run on into the zeros left over, and 0 is a real
            // square.
            t.knightTargets[s][k] = -1;
            t.kingTargets[s][g] = -1;
        }
        return t;
    }

} // namespace

// The extern declaration in the header gives this constant external linkage; constexpr alone would
// keep it private to this source.
constexpr SquareTables kSquareTables = buildTables();

bool isSquareAttacked(const Board& board, int32_t square, bool byWhite, bool kingsAttack)
{
    if (square < 0 || square > 63)
        return false;
    const int32_t pawn = codeOf(whitePawn, byWhite), knight = codeOf(whiteKnight, byWhite);
    const int32_t bishop = codeOf(whiteBishop, byWhite), rook = codeOf(whiteRook, byWhite);
    const int32_t queen = codeOf(whiteQueen, byWhite);
    // -1 makes the king test below match no man.
    const int32_t king = kingsAttack ? codeOf(whiteKing, byWhite) : -1;
    const int32_t column = columnOf(square);
    // A White pawn takes towards rank 8, so it stands one row below the square it attacks.
    const int32_t pawnRow = square + (byWhite ? 8 : -8);
    if (pawnRow >= 0 && pawnRow < 64) {
        // The column tests stop a wrap: for square 32 on column 0, pawnRow is 40, and 39 lies at
        // the far end of another row.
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
        const int32_t slider = d < 4 ? bishop : rook;
        int32_t length = t.rayLength[square][d];
        if (length == 0)
            continue;
        // The king attacks only next to it; past that square the ray looks for sliders.
        int32_t at = square + step;
        int32_t code = board[at];
        if (code == king)
            return true;
        // The first square is already read, so the length drops before each further step: a ray of
        // 3 reads at most three squares.
        while (code == empty && --length > 0) {
            at += step;
            code = board[at];
        }
        if (code == slider || code == queen)
            return true;
    }
    return false;
}

bool kingsTouch(const Board& board)
{
    const int32_t white = findPiece(board, whiteKing);
    const int32_t black = findPiece(board, blackKing);
    if (white == kNoSquare || black == kNoSquare)
        return false;
    // Touching is mutual, so looking from White's king is enough.
    for (const int8_t* s = squareTables().kingTargets[white].data(); *s >= 0; ++s) {
        if (*s == black)
            return true;
    }
    return false;
}

bool isInCheck(const Board& board, bool white, chess::Variant variant)
{
    if (!rulesOf(variant).attacksCount)
        return false;
    const int32_t king = findPiece(board, codeOf(whiteKing, white));
    if (king == kNoSquare)
        return false;
    if (rulesOf(variant).explosions)
        return !kingsTouch(board) && isSquareAttacked(board, king, !white, false);
    return isSquareAttacked(board, king, !white);
}

} // namespace corvane::rules
