// Pseudo-legal moves of all pieces of one piece code on a board as stored (normal or reversed
// orientation): pawns, bishops, rooks and knights. No king generator, no check test, no castling,
// drops or promotion pieces; a queen is the bishop list followed by the rook list. Every generator
// scans squares 0..63, appends (from, to) pairs to the list in a fixed order and returns the new
// count; what the list already held is left as it was.
#pragma once

#include "chess/board.h"

#include <cstdint>
#include <vector>

namespace corvane::session {

using chess::Board;
using chess::kNoSquare;
namespace piece = chess::piece;

struct PseudoMove {
    int32_t from;
    int32_t to;
    bool operator==(const PseudoMove&) const = default;
};

using PseudoMoves = std::vector<PseudoMove>;

// Colour 1 is White; every other value is Black.
inline constexpr int kWhiteMover = 1;
inline constexpr int kBlackMover = 0;

int addPseudoMove(int32_t from, int32_t to, PseudoMoves& moves);

// Colour 1: code below 7; otherwise code above 6. The empty code passes the White test, so callers
// test for an empty square first.
bool pieceMatchesColor(int32_t code, int colour);

// orientationFlag is 1 for a board in normal orientation, 0 for one stored reversed. White pawns
// move toward rank 8 and Black toward rank 1 in either orientation. En passant is listed only onto
// enPassantSquare (an index in the board's stored orientation; kNoSquare for none).
int generatePawnMoves(PseudoMoves& moves, const Board& board, int colour, int32_t pieceCode,
    int orientationFlag, int32_t enPassantSquare);
int generateBishopMoves(PseudoMoves& moves, const Board& board, int colour, int32_t pieceCode);
int generateRookMoves(PseudoMoves& moves, const Board& board, int colour, int32_t pieceCode);
int generateKnightMoves(PseudoMoves& moves, const Board& board, int colour, int32_t pieceCode);

} // namespace corvane::session
