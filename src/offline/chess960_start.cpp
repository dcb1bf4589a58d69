/*
 * Builds the start position from five random draws, with the rooks and king taking what is left.
 * The draws have 4 * 4 * 6 * 5 * 4 = 1920 outcomes, and swapping the two knights gives the same
 * position, which leaves 960.
 */
#include "offline/chess960_start.h"

namespace corvane::offline {

using namespace chess::piece;

namespace {

    // Puts the piece (and White's on the same file) on free square number n of rank 8.
    void placeOnFree(chess::Board& board, std::uint32_t n, int32_t blackCode)
    {
        for (int32_t file = 0; file < 8; ++file) {
            if (board[file] != empty)
                continue;
            // Only free squares count down n: with files 0 and 3 taken, n = 2 lands on file 4.
            if (n-- == 0) {
                board[file] = blackCode;
                board[56 + file] = blackCode - blackOffset;
                return;
            }
        }
    }

} // namespace

chess::Board chess960StartPosition(const UniformRandom& random)
{
    chess::Board board {};
    for (int32_t file = 0; file < 8; ++file) {
        board[8 + file] = blackPawn;
        board[48 + file] = whitePawn;
    }
    // One bishop gets an even file and the other an odd one, so their colours differ and they
    // cannot collide.
    const auto darkBishop = static_cast<int32_t>(random(4));
    board[2 * darkBishop] = blackBishop;
    board[56 + 2 * darkBishop] = whiteBishop;
    const auto lightBishop = static_cast<int32_t>(random(4));
    board[2 * lightBishop + 1] = blackBishop;
    board[57 + 2 * lightBishop] = whiteBishop;
    placeOnFree(board, random(6), blackQueen);
    placeOnFree(board, random(5), blackKnight);
    placeOnFree(board, random(4), blackKnight);
    // Three squares remain, and taking the leftmost each time puts the king between the rooks.
    placeOnFree(board, 0, blackRook);
    placeOnFree(board, 0, blackKing);
    placeOnFree(board, 0, blackRook);
    return board;
}

} // namespace corvane::offline
