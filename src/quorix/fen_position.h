// Builds the offline game's arrays (display order, the engine playing the side to move) from a
// FEN text, so tests and benchmarks can hand the engine any position. Accepts KQkq and file
// letters (Chess960) for castling and a crazyhouse hand in brackets after the placement.
#pragma once

#include "quorix/quorix_engine.h"

#include <string_view>

namespace corvane::quorix {

struct FenPosition {
    GameArrays game;
    int castleRights[6] = { -1, -1, -1, -1, -1, -1 }; // k1w, r1w, r2w, k1b, r1b, r2b
    bool whiteToMove = true;
};

// False for a text that is not a position of eight rows of eight squares.
bool parseFen(std::string_view fen, FenPosition& out);

// Sets the position up with the engine as the side to move: colour, castle squares and the root
// arrays (board, hands, pawn lists, en-passant marks), as the driver would.
bool loadFenPosition(Position& pos, std::string_view fen);

} // namespace corvane::quorix
