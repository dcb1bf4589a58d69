// FEN text: the piece placement from rank 8 to rank 1, the side to move, the castling rights
// ("KQkq", "-", or rook files for Chess960), the en-passant square and the two move counters.
// The board is in normal orientation (index 0 = a8). A crazyhouse hand may follow the placement
// in brackets ("rnbqkbnr/.../RNBQKBNR[Pn] w ..."). Reading is total: bad text gives none.
#pragma once

#include "chess/board.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::chess {

struct FenPosition {
    Board board {};
    bool whiteToMove = true;
    std::string castling = "-";
    int32_t enPassant = kNoSquare;
    int halfmoveClock = 0;
    int fullmoveNumber = 1;
    // The letters between the brackets after the placement; empty when there are none.
    std::string hand;
};

// Reads a FEN with at least the placement; missing later fields take their defaults ("w", "-",
// "-", 0, 1). None for a placement that is not eight ranks of eight squares, an unknown piece
// letter, a side other than "w" or "b", bad castling letters or a bad en-passant square.
std::optional<FenPosition> parseFen(std::string_view text);

// The placement field of `board` (normal orientation).
std::string placementText(const Board& board);

// All six fields.
std::string fenText(const FenPosition& position);

// The piece letter of a code ("P" to "K", "p" to "k"); ' ' for an empty square or a bad code.
char pieceLetter(int32_t code);

// "e4" for an index in normal orientation; empty outside 0..63.
std::string squareName(int32_t square);

} // namespace corvane::chess
