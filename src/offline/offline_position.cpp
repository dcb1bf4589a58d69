/*
 * Derives the starting state of a game from a bare board in a single scan, and answers two
 * whole-board queries that leave the board as it is. Squares are recorded as display indexes, so
 * the board has to be turned before the scan.
 */
#include "offline/offline_position.h"

namespace corvane::offline {

using namespace chess::piece;

Position startPosition(const Board& whiteOrder, const GameRules& rules)
{
    Position position;
    position.board = whiteOrder;
    if (!rules.playerWhite)
        chess::flipBoard(position.board);
    position.castleRights.fill(kNoSquare);
    position.hands.whitePawns.fill(-1);
    position.hands.blackPawns.fill(-1);
    int whitePawnSlot = 1;
    int blackPawnSlot = 1;
    // Index order decides which rook comes first: in the usual setup White's a1 rook (56) takes
    // r1w and h1 (63) takes r2w, but on the turned board h1 is at 0 and takes r1w.
    for (int32_t square = 0; square < 64; ++square) {
        const int32_t code = position.board[square];
        if (code == whitePawn && whitePawnSlot <= 16)
            position.hands.whitePawns[whitePawnSlot++] = square;
        else if (code == blackPawn && blackPawnSlot <= 16)
            position.hands.blackPawns[blackPawnSlot++] = square;
        else if (code == whiteKing)
            position.castleRights[k1w] = square;
        else if (code == blackKing)
            position.castleRights[k1b] = square;
        else if (code == whiteRook)
            position.castleRights[position.castleRights[r1w] == kNoSquare ? r1w : r2w] = square;
        else if (code == blackRook)
            position.castleRights[position.castleRights[r1b] == kNoSquare ? r1b : r2b] = square;
    }
    return position;
}

int32_t findPiece(const Board& board, int32_t code)
{
    for (int32_t square = 0; square < 64; ++square) {
        if (board[square] == code)
            return square;
    }
    return kNoSquare;
}

std::array<int32_t, 2> materialCount(const Board& board)
{
    // Indexed by kind, so a black rook adds value[4], which is 5; kings add nothing.
    constexpr int32_t value[7] = { 0, 1, 3, 3, 5, 9, 0 };
    std::array<int32_t, 2> sums {};
    for (int32_t code : board) {
        if (isWhitePiece(code))
            sums[0] += value[code];
        else if (isBlackPiece(code))
            sums[1] += value[kindOf(code)];
    }
    return sums;
}

} // namespace corvane::offline
