/*
 * Plays one ply into a Position, with applyPly directing the helpers that each change one part of
 * it. A castle ply works from the stored castle squares; a move or drop first settles hands,
 * fifty-move counter and the mover's rights, then makePhysicalMove rearranges the pieces. That
 * order matters, because the moving and captured pieces can be read only while the old board
 * stands. Afterwards the remaining rights are matched to the new board and the en-passant squares
 * and check counts follow. Squares are row * 8 + column as displayed, so directions depend on
 * rules.playerWhite.
 */
#include "offline/move_rules.h"

#include "offline/attack_test.h"
#include "offline/variant_rules.h"

#include <cstdlib>

namespace corvane::offline {

using namespace chess::piece;

namespace {

    // A pawn reaching this row promotes: the top row for the side drawn at the bottom.
    int32_t lastRowOf(bool whitePawn, const GameRules& rules)
    {
        return whitePawn == rules.playerWhite ? 0 : 7;
    }

    // Ordinary castling, written as the king's two-square move: the rook comes from the corner
    // on the side the king moved to and lands beside the king on the side it came from.
    void moveCastlingRook(Board& board, int32_t from, int32_t to)
    {
        // From 60 to 62 the corner is 63 and the rook lands on 61; from 60 to 58 the corner is 56
        // and the rook lands on 59. The king must already stand on `to`, since the rook's colour
        // is read from it.
        const int32_t corner = (to > from) ? rowOf(to) * 8 + 7 : rowOf(to) * 8;
        const int32_t rook = board[to] == whiteKing ? whiteRook : blackRook;
        board[corner] = empty;
        board[to > from ? to - 1 : to + 1] = rook;
    }

    // Slots run from 1 to 31 and 0 marks a free one. The count in holdings rises only together
    // with a filled slot, so the two stay in step. Both colours share the holdings array, Black's
    // codes being shifted down by one more than White's.
    void addToHand(Hands& hands, int32_t piece)
    {
        const bool white = isWhitePiece(piece);
        auto& plops = white ? hands.whitePlops : hands.blackPlops;
        for (int slot = 1; slot < 32; ++slot) {
            if (plops[slot] == 0) {
                plops[slot] = piece;
                hands.holdings[white ? piece - 1 : piece - 2] += 1;
                return;
            }
        }
    }

    // Frees the entry for `square` by writing -1, which a later pawn drop can reuse. The result
    // tells the caller whether the piece there began as a pawn, because entries follow a pawn even
    // after it promotes.
    bool removeListed(std::array<int32_t, 17>& pawns, int32_t square)
    {
        for (int slot = 1; slot <= 16; ++slot) {
            if (pawns[slot] == square) {
                pawns[slot] = -1;
                return true;
            }
        }
        return false;
    }

    // The crazyhouse hands and pawn lists for a ply about to be made: a captured piece joins
    // the captor's hand in the captor's colour, as a pawn when it was a promoted pawn.
    void updateHands(Position& position, int32_t from, int32_t to)
    {
        // Must run before the board changes: it reads the captured piece from `to` and the mover
        // from `from`. A negative `from` is a drop and skips the capture by en passant and the
        // list update for a moving pawn.
        Hands& hands = position.hands;
        const Board& board = position.board;
        int32_t gained = empty;
        const int32_t captured = board[to];
        if (isBlackPiece(captured)) {
            gained = removeListed(hands.blackPawns, to) ? whitePawn : captured - blackOffset;
        } else if (isWhitePiece(captured)) {
            gained = removeListed(hands.whitePawns, to) ? blackPawn : captured + blackOffset;
        } else if (from >= 0 && (to - from) % 8 != 0 && isPawn(board[from])) {
            // A pawn changing column onto an empty square captures en passant, so the victim is
            // beside its starting square. From 28 to 19 the difference is -9, not a multiple of 8,
            // and the victim is on 19 + 8 = 27.
            const int32_t passed = to < from ? to + 8 : to - 8;
            if (board[from] == blackPawn) {
                removeListed(hands.whitePawns, passed);
                gained = blackPawn;
            } else {
                removeListed(hands.blackPawns, passed);
                gained = whitePawn;
            }
        }
        if (from >= 0) {
            // The entry moves with the piece whatever its present kind, which is how a promoted
            // queen is still known as a pawn when it is captured later.
            auto& pawns = isWhitePiece(board[from]) ? hands.whitePawns : hands.blackPawns;
            for (int slot = 1; slot <= 16; ++slot) {
                if (pawns[slot] == from) {
                    pawns[slot] = to;
                    break;
                }
            }
        }
        if (gained != empty)
            addToHand(hands, gained);
        // A drop takes the piece out of both hand records. A dropped pawn also needs an entry in
        // the pawn list, or its capture after promotion would hand over the promoted piece instead
        // of a pawn.
        if (from < 0) {
            const int32_t piece = -from;
            const bool white = isWhitePiece(piece);
            hands.holdings[white ? piece - 1 : piece - 2] -= 1;
            auto& plops = white ? hands.whitePlops : hands.blackPlops;
            for (int slot = 1; slot < 32; ++slot) {
                if (plops[slot] == piece) {
                    plops[slot] = 0;
                    break;
                }
            }
            if (isPawn(piece)) {
                auto& pawns = white ? hands.whitePawns : hands.blackPawns;
                for (int slot = 1; slot <= 16; ++slot) {
                    if (pawns[slot] == -1) {
                        pawns[slot] = to;
                        break;
                    }
                }
            }
        }
    }

    // Each side's three slots are consecutive: the king's, then its two rooks'. Other functions
    // here rely on that layout when they step from the king's slot or from the first rook's.
    void clearSide(CastleSquares& rights, bool white)
    {
        const int first = white ? k1w : k1b;
        for (int slot = first; slot < first + 3; ++slot)
            rights[slot] = kNoSquare;
    }

    // A right lasts while its king and its rook stand on their squares: a king or rook that
    // moves, is captured or is blown up ends it.
    void keepRightsWithTheirPieces(CastleSquares& rights, const Board& board)
    {
        for (const bool white : { true, false }) {
            const int king = white ? k1w : k1b;
            const int32_t rook = white ? whiteRook : blackRook;
            // Losing the king clears the rook slots too, so the loop below then finds nothing left
            // to test for that side.
            if (rights[king] != kNoSquare && board[rights[king]] != (white ? whiteKing : blackKing))
                clearSide(rights, white);
            for (int slot = king + 1; slot < king + 3; ++slot) {
                if (rights[slot] != kNoSquare && board[rights[slot]] != rook)
                    rights[slot] = kNoSquare;
            }
        }
    }

    void applyChess960Castle(Position& position, bool white, bool kingSide, const GameRules& rules)
    {
        CastleSquares& rights = position.castleRights;
        const int32_t king = rights[white ? k1w : k1b];
        const int32_t rook = rights[chess960RookSlot(white, kingSide, rules)];
        if (king != kNoSquare && rook != kNoSquare) {
            const CastleTargets targets = chess960Targets(white, kingSide, rules);
            Board& board = position.board;
            // Both squares are emptied before either piece is placed, because the targets may
            // overlap the starting squares. With the king on 61, the rook on 62 and targets 62 and
            // 61 the two swap; emptying the rook's square after placing the king would erase the
            // king.
            board[king] = empty;
            board[rook] = empty;
            board[targets.king] = white ? whiteKing : blackKing;
            board[targets.rook] = white ? whiteRook : blackRook;
        }
        // The side's rights end even when a missing king or rook slot kept the pieces where they
        // were.
        clearSide(rights, white);
    }

    void countCheck(Position& position, bool whiteMoved, bool playerWhite)
    {
        // Looks at the opponent's king on the board after the ply and credits the check to the
        // side that moved. A king no longer on the board adds nothing.
        const int32_t king = findPiece(position.board, whiteMoved ? blackKing : whiteKing);
        if (king != kNoSquare && isKingAttacked(position.board, king, playerWhite))
            (whiteMoved ? position.whiteChecks : position.blackChecks) += 1;
    }

} // namespace

void explodeAround(Board& board, int32_t centre)
{
    const int32_t column = columnOf(centre);
    for (int32_t dr = -1; dr <= 1; ++dr) {
        for (int32_t dc = -1; dc <= 1; ++dc) {
            // Rows and columns are tested separately so that the blast does not wrap round an
            // edge: beside square 7, column 8 is skipped instead of reaching square 8.
            const int32_t r = rowOf(centre) + dr, c = column + dc;
            if ((dr || dc) && r >= 0 && r < 8 && c >= 0 && c < 8 && !isPawn(board[r * 8 + c]))
                board[r * 8 + c] = empty;
        }
    }
    // The centre is emptied whatever stands there, so a pawn captured directly goes although
    // neighbouring pawns survive.
    board[centre] = empty;
}

void makePhysicalMove(Board& board, int32_t from, int32_t to, int32_t promotion,
    const GameRules& rules, int32_t whiteEnPassant, int32_t blackEnPassant)
{
    if (from < 0) {
        board[to] = -from;
        return;
    }
    const bool explosions = rulesOf(rules.variant).explosions;
    // The test comes before the mover is placed, while `to` still shows whether this is a capture.
    // The captor leaves `from` and never reaches `to`, so it vanishes along with its victim.
    if (explosions && board[to] != empty) {
        board[from] = empty;
        explodeAround(board, to);
        return;
    }
    const int32_t piece = board[from];
    board[to] = piece;
    board[from] = empty;
    if (isKing(piece) && std::abs(to - from) == 2) {
        moveCastlingRook(board, from, to);
        return;
    }
    if (!isPawn(piece))
        return;
    const bool white = piece == whitePawn;
    if (rowOf(to) == lastRowOf(white, rules)) {
        // The promotion code is White's, so Black's piece is reached by adding blackOffset.
        const int32_t kind = promotion ? promotion : whiteQueen;
        board[to] = white ? kind : kind + blackOffset;
        return;
    }
    // A pawn captures on the square the other side's pawn has just skipped, hence White tests
    // blackEnPassant and Black whiteEnPassant.
    if (to != (white ? blackEnPassant : whiteEnPassant))
        return;
    const int32_t step = to - from;
    if (step == 7 || step == 9 || step == -7 || step == -9) {
        board[step > 0 ? to - 8 : to + 8] = empty;
        // An en-passant destination was empty, so the capture test above did not see it and the
        // explosion has to be started here.
        if (explosions)
            explodeAround(board, to);
    }
}

CastleTargets chess960Targets(bool white, bool kingSide, const GameRules& rules)
{
    // The colour at the bottom has its home row at 56. For a Black human, White's king side gives
    // base 0 and columns 7 - 6 and 7 - 5, so the king ends on 1 and the rook on 2.
    const int32_t base = (white == rules.playerWhite) ? 56 : 0;
    // Files as display columns: g, f, c, d, counted from the other edge when the board is turned.
    auto column = [&](int32_t file) { return rules.playerWhite ? file : 7 - file; };
    return kingSide ? CastleTargets { base + column(6), base + column(5) }
                    : CastleTargets { base + column(2), base + column(3) };
}

CastleSlot chess960RookSlot(bool white, bool kingSide, const GameRules& rules)
{
    const bool second = kingSide == rules.playerWhite;
    if (white)
        return second ? r2w : r1w;
    return second ? r2b : r1b;
}

void applyPly(Position& position, const Ply& ply, int32_t plyIndex, const GameRules& rules)
{
    const bool white = plyIndex % 2 == 0;
    Board& board = position.board;
    if (ply.kind == Ply::Kind::castle) {
        applyChess960Castle(position, white, ply.kingSide, rules);
        position.fiftyMoveCounter += 1;
    } else {
        const int32_t from = ply.from, to = ply.to;
        // Hands come first because a capture or en passant is recognised from the position before
        // the move.
        if (rulesOf(rules.variant).drops)
            updateHands(position, from, to);
        // A dropped pawn resets the counter like a moved one. Reading the mover here also covers
        // en passant, where `to` is empty.
        const bool pawnMove = from < 0 ? isPawn(-from) : isPawn(board[from]);
        if (pawnMove || board[to] != empty)
            position.fiftyMoveCounter = 0;
        else
            position.fiftyMoveCounter += 1;
        if (from >= 0) {
            const int32_t piece = board[from];
            CastleSquares& rights = position.castleRights;
            if (isKing(piece)) {
                // Rights lost by the mover are ended from its old square; those lost to a capture
                // or an explosion are found later by comparing the slots with the new board.
                clearSide(rights, piece == whiteKing);
            } else if (isRook(piece)) {
                const int first = piece == whiteRook ? r1w : r1b;
                if (rights[first] == from)
                    rights[first] = kNoSquare;
                else if (rights[first + 1] == from)
                    rights[first + 1] = kNoSquare;
            }
        }
        makePhysicalMove(board, from, to, ply.promotion, rules, position.whiteEnPassant,
            position.blackEnPassant);
        // The pawn test is needed because a rook or queen can also travel 16 squares. A pawn going
        // from 52 to 36 leaves (52 + 36) / 2 = 44 as the square it passed.
        if (from >= 0 && std::abs(to - from) == 16 && isPawn(board[to])) {
            const int32_t passed = (from + to) / 2;
            (board[to] == whitePawn ? position.whiteEnPassant : position.blackEnPassant) = passed;
        }
        keepRightsWithTheirPieces(position.castleRights, board);
    }
    // An en-passant chance lasts for the one reply.
    (white ? position.blackEnPassant : position.whiteEnPassant) = kNoSquare;
    if (rules.variant == Variant::ThreeChecks)
        countCheck(position, white, rules.playerWhite);
}

} // namespace corvane::offline
