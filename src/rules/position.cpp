#include "rules/position.h"

namespace corvane::rules {

using namespace chess::piece;

int32_t findPiece(const Board& board, int32_t code)
{
    // A row at a time, its eight squares counted without a branch: the compiler makes that a
    // few vector compares, and every legality test asks for the king.
    for (int32_t row = 0; row < 64; row += 8) {
        int32_t hits = 0;
        for (int32_t column = 0; column < 8; ++column)
            hits += board[row + column] == code;
        if (hits == 0)
            continue;
        for (int32_t square = row;; ++square) {
            if (board[square] == code)
                return square;
        }
    }
    return kNoSquare;
}

namespace {

    // The rook a right names: the outermost rook on that side of the king, on the back rank.
    int32_t outermostRook(const Board& board, bool white, int32_t king, bool kingSide)
    {
        const int32_t row = backRow(white) * 8;
        const int32_t rook = codeOf(whiteRook, white);
        if (kingSide) {
            for (int32_t column = 7; column > columnOf(king); --column) {
                if (board[row + column] == rook)
                    return row + column;
            }
        } else {
            for (int32_t column = 0; column < columnOf(king); ++column) {
                if (board[row + column] == rook)
                    return row + column;
            }
        }
        return kNoSquare;
    }

} // namespace

Position startPosition(Variant variant, const Board& board)
{
    Position position;
    position.variant = variant;
    position.board = board;
    for (const bool white : { true, false }) {
        const int32_t row = backRow(white) * 8;
        int32_t king = kNoSquare;
        for (int32_t column = 0; column < 8; ++column) {
            if (board[row + column] == codeOf(whiteKing, white))
                king = row + column;
        }
        if (king == kNoSquare)
            continue;
        const int side = white ? 0 : 1;
        for (const bool kingSide : { true, false }) {
            int32_t rook = outermostRook(board, white, king, kingSide);
            // Standard castling needs the king on the e-file and the rook in its corner.
            if (variant != Variant::Chess960
                && (columnOf(king) != 4 || (rook != row + (kingSide ? 7 : 0))))
                rook = kNoSquare;
            position.castling.rook[side][kingSide ? 0 : 1] = rook;
        }
        if (position.castling.has(white, true) || position.castling.has(white, false))
            position.castling.king[side] = king;
    }
    return position;
}

Position standardStart(Variant variant)
{
    return startPosition(variant, chess::standardStartPosition());
}

std::array<int32_t, 2> materialCount(const Board& board)
{
    constexpr int32_t value[7] = { 0, 1, 3, 3, 5, 9, 0 };
    std::array<int32_t, 2> sums {};
    for (const int32_t code : board) {
        if (isPiece(code))
            sums[isWhitePiece(code) ? 0 : 1] += value[kindOf(code)];
    }
    return sums;
}

} // namespace corvane::rules
