/*
 * Turns positions into comparable records, counts repeats among them, and judges material on a
 * bare board. recordOf settles everything that makes two positions differ, so the repetition test
 * is a plain comparison. Records must be stored one per ply from the start, because their index
 * tells whose move it is.
 */
#include "offline/draw_rules.h"

#include "offline/legal_moves.h"

namespace corvane::offline {

using namespace chess::piece;

namespace {

    // The en-passant square of the side to move when one of its legal moves captures there.
    int32_t legalEnPassant(const Position& position, bool whiteToMove, const GameRules& rules)
    {
        const int32_t square = whiteToMove ? position.blackEnPassant : position.whiteEnPassant;
        if (square == kNoSquare)
            return kNoSquare;
        // The recorded chance must be a legal capture, not just a marked square; otherwise two
        // positions with the same moves would count as different.
        LegalMoveList list;
        fetchMoves(position, whiteToMove, rules, list);
        const int32_t pawn = whiteToMove ? whitePawn : blackPawn;
        for (const LegalMove& move : list) {
            // The drop test comes first so that a drop's origin is never used as a board index.
            if (move.to == square && !isDrop(move.from) && position.board[move.from] == pawn)
                return square;
        }
        return kNoSquare;
    }

} // namespace

PositionRecord recordOf(const Position& position, int32_t plies, const GameRules& rules)
{
    const bool whiteToMove = plies % 2 == 0;
    PositionRecord record;
    record.board = position.board;
    record.castleRights = position.castleRights;
    record.humanToMove = whiteToMove == rules.playerWhite;
    record.enPassant = legalEnPassant(position, whiteToMove, rules);
    record.holdings = position.hands.holdings;
    return record;
}

bool isThirdRepetition(const std::vector<PositionRecord>& records, std::size_t last)
{
    if (last >= records.size())
        return false;
    int earlier = 0;
    // Only records with the same side to move can match: for last = 8 these are 0, 2, 4 and 6. Two
    // matches there plus the last record make three.
    for (std::size_t j = last % 2; j < last; j += 2) {
        if (records[j].samePosition(records[last]))
            ++earlier;
    }
    return earlier >= 2;
}

bool isInsufficientMaterial(const Board& board, Variant variant)
{
    int count[2] = {};
    int32_t last[2] = { empty, empty };
    int32_t square[2] = { kNoSquare, kNoSquare };
    bool kings = false;
    for (int32_t s = 0; s < 64; ++s) {
        const int32_t code = board[s];
        if (code == empty)
            continue;
        if (isKing(code)) {
            kings = true;
            continue;
        }
        const int side = isWhitePiece(code) ? 0 : 1;
        ++count[side];
        // Only the latest piece of each side is kept, which is enough because kind and square
        // matter only when the count is 1.
        last[side] = kindOf(code);
        square[side] = s;
    }
    if (variant == Variant::Giveaway) {
        if (kings || count[0] != 1 || count[1] != 1 || last[0] != whiteBishop
            || last[1] != whiteBishop)
            return false;
        // Squares 2 and 58 give 0 and 1, so such bishops never meet; 2 and 61 both give 0, so they
        // can.
        const auto colour = [](int32_t s) { return (rowOf(s) + columnOf(s)) % 2; };
        return colour(square[0]) != colour(square[1]);
    }
    for (int side = 0; side < 2; ++side) {
        // King and bishop against king and knight passes as a draw, while two knights on one side
        // do not.
        if (count[side] > 1
            || (count[side] == 1 && last[side] != whiteKnight && last[side] != whiteBishop))
            return false;
    }
    return true;
}

} // namespace corvane::offline
