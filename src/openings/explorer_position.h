// One position of normal chess as the openings explorer plays it: a position of the rules core
// (index 0 = a8, White at the bottom) with the castling and en-passant flags of the position
// key, which follow the moves by their own rule.
#pragma once

#include "chess/board.h"
#include "rules/move.h"
#include "rules/position.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// Which castlings the rules still allow.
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

    // None unless the FEN describes a position of normal chess, read as the rules core reads
    // one strictly (no hand, promotion marks or check counters) with men a game can bring
    // together: one king of each colour, no pawn on the first or last rank, no more men than
    // promotions give, and the side not to move not in check. Rights whose king and rook are
    // not in place are dropped.
    static std::optional<ExplorerPosition> fromFen(std::string_view fen);
    // Why fromFen refuses the FEN, in words ("White has no king"); "it is not a FEN of normal
    // chess" for a text it cannot read as one; empty when it takes it.
    static std::string fenProblem(std::string_view fen);

    // The position as the rules core keeps it.
    const rules::Position& rules() const { return position_; }
    const chess::Board& board() const { return position_.board; }
    int32_t at(int square) const { return position_.board[static_cast<std::size_t>(square)]; }
    bool whiteToMove() const { return position_.whiteToMove; }
    int64_t fiftyMoveCounter() const { return position_.halfmoveClock; }
    int enPassantSquare() const { return position_.enPassant; }
    CastlingRights castling() const;
    const KeyFlags& keyFlags() const { return keyFlags_; }

    // One entry per from and to square (a promotion is listed once, as the queen's).
    rules::MoveList legalMoves() const;
    // The legal move that `named` names (rules::legalMoveNamed: a promotion without its piece
    // names the queen's), or none.
    std::optional<rules::Move> legalMove(const rules::Move& named) const;
    bool isLegal(const rules::Move& named) const { return legalMove(named).has_value(); }

    // Plays the legal move that `named` names; a move that is not legal here changes nothing.
    void play(const rules::Move& named);
    // Plays a move of the core's legal list of this position as it is, without a second check.
    void playLegal(const rules::Move& legal);

    // The side to move's king is attacked.
    bool inCheck() const;

    // Neither side can mate: each has at most one knight or bishop beside its king.
    bool insufficientMaterial() const;

    // The same position for the repetition rule.
    bool repeats(const ExplorerPosition& other) const;

    // The piece on `square` belongs to the side to move.
    bool isMoversPiece(int square) const;

private:
    void updateKeyFlags(const rules::Move& move);

    rules::Position position_;
    KeyFlags keyFlags_;
};

} // namespace corvane::openings
