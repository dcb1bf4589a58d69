/*
 * Carries a move out on a position. playForward does the whole change and leaves the men to
 * moveMen, which can also work on a separate board while the position supplies the side, the
 * rights and the variant. play adds a full copy beforehand, which undo puts back. Several steps
 * read the board, the rights or the side to move as they were before the move, so the order inside
 * playForward matters.
 */
#include "rules/make_move.h"

#include "rules/attacks.h"
#include "rules/variant_rules.h"

#include <cstdlib>

namespace corvane::rules {

using namespace chess::piece;

namespace {

    uint64_t bit(int32_t square)
    {
        return uint64_t { 1 } << square;
    }

    // The empty target and the change of column tell this capture from a plain pawn step and from
    // an ordinary capture.
    bool isEnPassant(const Board& board, const Position& position, const Move& move)
    {
        return !move.isDrop() && !move.isCastle() && move.to == position.enPassant
            && kindOf(board[move.from]) == whitePawn && columnOf(move.from) != columnOf(move.to)
            && board[move.to] == empty;
    }

    // Atomic: the man on `centre` and every man but a pawn next to it are removed.
    void explodeAround(Board& board, int32_t centre)
    {
        for (const int8_t* s = squareTables().kingTargets[centre].data(); *s >= 0; ++s) {
            if (kindOf(board[*s]) != whitePawn)
                board[*s] = empty;
        }
        board[centre] = empty;
    }

    void castleMen(Board& board, const Position& position, const Move& move)
    {
        const bool white = position.whiteToMove;
        const bool kingSide = move.castle == Castle::kingSide;
        const int32_t rook = position.castling.rookOf(white, kingSide);
        // Both men are lifted before either is set down, because their squares can overlap in
        // Chess960: with the king on f1 and the rook on g1 they swap places, and clearing
        // afterwards would erase one.
        board[move.from] = empty;
        if (rook != kNoSquare)
            board[rook] = empty;
        board[castledKingSquare(white, kingSide)] = codeOf(whiteKing, white);
        board[castledRookSquare(white, kingSide)] = codeOf(whiteRook, white);
    }

    // A right lasts while its king and its rook stand on their squares.
    void keepRightsWithTheirMen(CastlingRights& rights, const Board& board)
    {
        for (const bool white : { true, false }) {
            const int side = white ? 0 : 1;
            const int32_t king = rights.king[side];
            // The kNoSquare test must come first, as that value is no index into the board.
            if (king == kNoSquare || board[king] != codeOf(whiteKing, white)) {
                rights.clear(white);
                rights.king[side] = kNoSquare;
                continue;
            }
            for (int32_t& rook : rights.rook[side]) {
                if (rook != kNoSquare && board[rook] != codeOf(whiteRook, white))
                    rook = kNoSquare;
            }
            // A side without a rook left keeps no king square either, so that having no rights has
            // one form; RepetitionKey compares the rights.
            if (rights.rook[side][0] == kNoSquare && rights.rook[side][1] == kNoSquare)
                rights.king[side] = kNoSquare;
        }
    }

    // The captured man goes to the captor's hand in the captor's colour, a promoted one as a
    // pawn; the promoted marks follow the men.
    void updateHands(Position& position, const Move& move, int32_t takenSquare)
    {
        Hands& hands = position.hands;
        const bool white = position.whiteToMove;
        if (move.isDrop()) {
            hands.holdings[Hands::index(white, move.dropped)] -= 1;
            return;
        }
        if (move.isCastle())
            return;
        if (takenSquare != kNoSquare) {
            const int32_t taken = position.board[takenSquare];
            // A taken queen that was once a pawn therefore adds a pawn to the hand, not a queen.
            const int32_t kind = (hands.promoted & bit(takenSquare)) ? whitePawn : kindOf(taken);
            if (kind >= whitePawn && kind <= whiteQueen)
                hands.holdings[Hands::index(white, kind)] += 1;
            hands.promoted &= ~bit(takenSquare);
        }
        // Read before the marks are cleared: a promoted man going from one square to another loses
        // the mark on the first and gets it back on the second.
        const bool wasPromoted = (hands.promoted & bit(move.from)) != 0;
        hands.promoted &= ~(bit(move.from) | bit(move.to));
        if (wasPromoted || move.promotion != 0)
            hands.promoted |= bit(move.to);
    }

} // namespace

int32_t castledKingSquare(bool white, bool kingSide)
{
    return backRow(white) * 8 + (kingSide ? 6 : 2);
}

int32_t castledRookSquare(bool white, bool kingSide)
{
    return backRow(white) * 8 + (kingSide ? 5 : 3);
}

bool isCapture(const Position& position, const Move& move)
{
    if (move.isDrop() || move.isCastle())
        return false;
    return position.board[move.to] != empty || isEnPassant(position.board, position, move);
}

void moveMen(Board& board, const Position& position, const Move& move)
{
    if (move.isDrop()) {
        board[move.to] = codeOf(move.dropped, position.whiteToMove);
        return;
    }
    if (move.isCastle()) {
        castleMen(board, position, move);
        return;
    }
    const int32_t man = board[move.from];
    int32_t taken = board[move.to] != empty ? move.to : kNoSquare;
    if (isEnPassant(board, position, move))
        taken = move.to + (isWhitePiece(man) ? 8 : -8);
    if (taken != kNoSquare && rulesOf(position.variant).explosions) {
        // The captor is lifted first, so it goes too, even a pawn. The taken man is removed by
        // name because in en passant it stands beside the centre, where the explosion spares
        // pawns.
        board[move.from] = empty;
        board[taken] = empty;
        explodeAround(board, move.to);
        return;
    }
    if (taken != kNoSquare)
        board[taken] = empty;
    board[move.from] = empty;
    board[move.to] = man;
    if (kindOf(man) == whitePawn && (rowOf(move.to) == 0 || rowOf(move.to) == 7))
        board[move.to] = codeOf(move.promotion ? move.promotion : whiteQueen, isWhitePiece(man));
}

Undo play(Position& position, const Move& move)
{
    Undo undo { position };
    playForward(position, move);
    return undo;
}

// Works out the moving and the taken man first, then updates hands, clock, men, rights, en-passant
// square, checks, move number and side to move.
void playForward(Position& position, const Move& move)
{
    const bool white = position.whiteToMove;
    Board& board = position.board;
    const int32_t man = move.isDrop()
        ? codeOf(move.dropped, white)
        : (move.isCastle() ? codeOf(whiteKing, white) : board[move.from]);
    int32_t taken = kNoSquare;
    if (!move.isDrop() && !move.isCastle()) {
        if (board[move.to] != empty)
            taken = move.to;
        else if (isEnPassant(board, position, move))
            taken = move.to + (white ? 8 : -8);
    }
    if (rulesOf(position.variant).drops)
        updateHands(position, move, taken);
    // A dropped pawn counts as well, so it also resets the clock.
    const bool pawn = kindOf(man) == whitePawn;
    position.halfmoveClock = pawn || taken != kNoSquare ? 0 : position.halfmoveClock + 1;
    moveMen(board, position, move);
    // Comes after moveMen, because castling looks up its rook's square in these rights.
    if (move.isCastle() || kindOf(man) == whiteKing)
        position.castling.clear(white);
    keepRightsWithTheirMen(position.castling, board);
    // Two rows are 16 squares: a pawn going from 52 to 36 leaves 44, the square it passed over.
    position.enPassant = pawn && !move.isDrop() && std::abs(move.to - move.from) == 16
        ? (move.from + move.to) / 2
        : kNoSquare;
    // Asked of the board after the move, so a check uncovered by the moving man counts; a move
    // adds one at most.
    if (position.variant == Variant::ThreeChecks && isInCheck(board, !white, position.variant))
        position.checksGiven[white ? 0 : 1] += 1;
    if (!white)
        position.fullmoveNumber += 1;
    // Turned last: the hands, the men and the castling above take whiteToMove as the side making
    // the move.
    position.whiteToMove = !white;
}

void undo(Position& position, const Undo& undo)
{
    // Since the whole position is put back, a line of moves must be undone in reverse order.
    position = undo.before;
}

Position playedOn(Position position, const Move& move)
{
    playForward(position, move);
    return position;
}

} // namespace corvane::rules
