// One position of normal chess as the openings explorer plays it: the board (index 0 = a8,
// 63 = h1, White at the bottom), the side to move, who may still castle, the square a pawn may
// take en passant, the fifty-move counter and the castling and en-passant flags of the position
// key. Castling is the standard one (king on e1/e8, rooks in the corners). Moves are played
// without a legality test; `legalMoves` lists the ones a caller may play.
#pragma once

#include "chess/board.h"
#include "chess/fen.h"
#include "openings/move_list.h"

#include <cstdint>
#include <optional>

namespace corvane::openings {

// The castling and en-passant flags that enter the position key. A castling flag falls only
// when its king or rook leaves its start square (a rook taken in its corner leaves it set); the
// en-passant flag is set right after a pawn's double step beside an enemy pawn.
struct KeyFlags {
    bool whiteKingSide = true;
    bool whiteQueenSide = true;
    bool blackKingSide = true;
    bool blackQueenSide = true;
    bool enPassant = false;

    bool operator==(const KeyFlags&) const = default;
};

// Which castlings the rules still allow: a right is lost when the king or that rook moves, or
// when the rook is taken on its corner.
struct CastlingRights {
    bool whiteKingSide = true;
    bool whiteQueenSide = true;
    bool blackKingSide = true;
    bool blackQueenSide = true;

    bool operator==(const CastlingRights&) const = default;
};

class ExplorerPosition {
public:
    // The standard start position, White to move.
    ExplorerPosition();

    // None unless the FEN describes a position of normal chess with one king of each colour;
    // castling letters other than K, Q, k, q and rights whose king and rook are not in place are
    // dropped.
    static std::optional<ExplorerPosition> fromFen(const chess::FenPosition& fen);

    const chess::Board& board() const { return board_; }
    int32_t at(int square) const { return board_[square]; }
    bool whiteToMove() const { return whiteToMove_; }
    int fiftyMoveCounter() const { return fiftyMoveCounter_; }
    int enPassantSquare() const { return enPassantSquare_; }
    const CastlingRights& castling() const { return castling_; }
    const KeyFlags& keyFlags() const { return keyFlags_; }

    MoveList legalMoves() const;
    bool isLegal(const ExplorerMove& move) const;
    // The moves of the side to move before the test for a king left in check, and that test:
    // a caller looking for one move tests only the candidates that fit.
    MoveList candidateMoves() const;
    bool leavesKingSafe(const ExplorerMove& move) const;

    // Plays the move (a pawn reaching the last rank without a promotion piece becomes a queen);
    // the caller has checked it against `legalMoves`.
    void play(const ExplorerMove& move);

    // The side to move's king is attacked.
    bool inCheck() const;

    // Neither side can mate: each has at most one knight or bishop beside its king.
    bool insufficientMaterial() const;

    // Same pieces, same side to move and same castling rights: what the repetition rule compares.
    bool repeats(const ExplorerPosition& other) const;

    // The piece on `square` belongs to the side to move.
    bool isMoversPiece(int square) const;

private:
    void addPawnMoves(int square, MoveList& moves) const;
    void addStepMoves(int square, const int (*steps)[2], int count, MoveList& moves) const;
    void addRayMoves(int square, const int (*directions)[2], int count, MoveList& moves) const;
    void addCastlings(MoveList& moves) const;
    bool attackedBy(int square, bool byWhite) const;
    int kingSquare(bool white) const;
    void updateKeyFlags(const ExplorerMove& move);
    void updateCastlingRights(const ExplorerMove& move);

    chess::Board board_;
    bool whiteToMove_ = true;
    CastlingRights castling_;
    KeyFlags keyFlags_;
    int enPassantSquare_ = chess::kNoSquare;
    int fiftyMoveCounter_ = 0;
};

} // namespace corvane::openings
