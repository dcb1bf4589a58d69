/*
 * Keeps two records of a position side by side: the rules core's position, which decides legality,
 * check, material and repetition, and a set of key flags that change by a rule of their own. A
 * position comes from the standard start or from a FEN, and moves then go through playLegal, which
 * updates the flags before the core changes the board. Code that changes one record must keep the
 * other in step.
 */
#include "openings/explorer_position.h"

#include "rules/attacks.h"
#include "rules/game_end.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/position_fen.h"

#include <cstdlib>

namespace corvane::openings {

namespace {

    using namespace chess::piece;

    constexpr int kA8 = 0, kH8 = 7, kA1 = 56, kH1 = 63;

    // A pawn of the other colour stands beside `square`, on its row.
    bool enemyPawnBeside(const chess::Board& board, int square, int32_t enemy)
    {
        // Without the column checks the neighbour would wrap to another row: a4 is 32, and 31 is
        // h5.
        const int column = square % 8;
        return (column > 0 && board[static_cast<std::size_t>(square - 1)] == enemy)
            || (column < 7 && board[static_cast<std::size_t>(square + 1)] == enemy);
    }

} // namespace

ExplorerPosition::ExplorerPosition()
    : position_(rules::standardStart(chess::Variant::Chess))
{
}

std::optional<ExplorerPosition> ExplorerPosition::fromFen(std::string_view fen)
{
    const auto read = rules::readFen(fen, chess::Variant::Chess, rules::FenReading::gameMen);
    if (!read)
        return std::nullopt;
    ExplorerPosition position;
    position.position_ = *read;
    const rules::CastlingRights& c = read->castling;
    // The rights read from the FEN replace the all-true defaults that the constructor leaves for
    // the start position.
    position.keyFlags_
        = { c.has(true, true), c.has(true, false), c.has(false, true), c.has(false, false), false };
    // The pawn that made the double step stands one row beyond the en-passant square. With White
    // to move and e6 (20), it is on e5 (28), so the flag needs a white pawn on d5 (27) or f5 (29).
    if (const int ep = read->enPassant; ep != chess::kNoSquare) {
        const int pawnSquare = read->whiteToMove ? ep + 8 : ep - 8;
        position.keyFlags_.enPassant
            = enemyPawnBeside(read->board, pawnSquare, read->whiteToMove ? whitePawn : blackPawn);
    }
    return position;
}

std::string ExplorerPosition::fenProblem(std::string_view fen)
{
    if (fromFen(fen))
        return {};
    // A refused text is read again in another mode to get a position whose fault can be named; if
    // that read fails too, or no problem is found, the general answer is given.
    const auto read = rules::readFen(fen, chess::Variant::Chess, rules::FenReading::variantFields);
    std::string problem = read ? rules::validityProblem(*read) : std::string();
    return problem.empty() ? "it is not a FEN of normal chess" : problem;
}

CastlingRights ExplorerPosition::castling() const
{
    const rules::CastlingRights& c = position_.castling;
    return { c.has(true, true), c.has(true, false), c.has(false, true), c.has(false, false) };
}

bool ExplorerPosition::isMoversPiece(int square) const
{
    // at() indexes the board without a range check, so a square off the board must be turned away
    // first.
    if (square < 0 || square > 63)
        return false;
    return rules::belongsTo(at(square), position_.whiteToMove);
}

bool ExplorerPosition::inCheck() const
{
    return rules::isInCheck(position_.board, position_.whiteToMove, position_.variant);
}

rules::MoveList ExplorerPosition::legalMoves() const
{
    rules::MoveList moves;
    for (const rules::Move& move : rules::legalMoves(position_)) {
        // The promotion piece is compared with White's queen code whichever side is to move.
        if (move.promotion == 0 || move.promotion == whiteQueen)
            moves.add(move);
    }
    return moves;
}

std::optional<rules::Move> ExplorerPosition::legalMove(const rules::Move& named) const
{
    // Asks the core about the whole position, not the list above, which leaves out promotions to
    // lesser pieces.
    return rules::legalMoveNamed(position_, named);
}

// The key's flags follow their own rule: a castling flag falls only when its king or rook
// leaves its start square (a rook taken in its corner leaves it set), and the en-passant flag
// is set right after a pawn's double step beside an enemy pawn.
void ExplorerPosition::updateKeyFlags(const rules::Move& move)
{
    // This needs the board before the move: afterwards the piece is no longer on move.from.
    const int32_t piece = at(move.from);
    KeyFlags& k = keyFlags_;
    k.enPassant = false;
    // Only a double step changes a pawn's index by 16, as e2 (52) to e4 (36); a single step gives
    // 8 and a capture 7 or 9.
    if (rules::kindOf(piece) == whitePawn && std::abs(move.to - move.from) == 16)
        k.enPassant
            = enemyPawnBeside(position_.board, move.to, piece == whitePawn ? blackPawn : whitePawn);
    if (piece == whiteKing)
        k.whiteKingSide = k.whiteQueenSide = false;
    if (piece == blackKing)
        k.blackKingSide = k.blackQueenSide = false;
    if (piece == whiteRook && move.from == kH1)
        k.whiteKingSide = false;
    if (piece == whiteRook && move.from == kA1)
        k.whiteQueenSide = false;
    if (piece == blackRook && move.from == kH8)
        k.blackKingSide = false;
    if (piece == blackRook && move.from == kA8)
        k.blackQueenSide = false;
}

void ExplorerPosition::play(const rules::Move& named)
{
    if (const auto legal = legalMove(named))
        playLegal(*legal);
}

void ExplorerPosition::playLegal(const rules::Move& legal)
{
    updateKeyFlags(legal);
    rules::playForward(position_, legal);
}

bool ExplorerPosition::insufficientMaterial() const
{
    return rules::isInsufficientMaterial(position_.board, position_.variant);
}

bool ExplorerPosition::repeats(const ExplorerPosition& other) const
{
    // keyFlags_ plays no part here; the core's key is built from its own position.
    return rules::repetitionKey(position_) == rules::repetitionKey(other.position_);
}

} // namespace corvane::openings
