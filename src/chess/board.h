// The board encoding shared by the game models: 64 squares, index = row * 8 + column, row 0 being
// rank 8 and column 0 file a (0 = a8, 7 = h8, 56 = a1, 63 = h1). A board is always stored the
// right way up, whoever sits at the bottom of the screen: only drawing turns it. Piece codes:
// 0 empty, White 1..6 (pawn, knight, bishop, rook, queen, king), Black 7..12 in the same order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::chess {

using Board = std::array<int32_t, 64>;

// -1 marks the absence of a square (last move, premove, en passant).
inline constexpr int32_t kNoSquare = -1;

namespace piece {
    inline constexpr int32_t empty = 0;
    inline constexpr int32_t whitePawn = 1;
    inline constexpr int32_t whiteKnight = 2;
    inline constexpr int32_t whiteBishop = 3;
    inline constexpr int32_t whiteRook = 4;
    inline constexpr int32_t whiteQueen = 5;
    inline constexpr int32_t whiteKing = 6;
    inline constexpr int32_t blackPawn = 7;
    inline constexpr int32_t blackKnight = 8;
    inline constexpr int32_t blackBishop = 9;
    inline constexpr int32_t blackRook = 10;
    inline constexpr int32_t blackQueen = 11;
    inline constexpr int32_t blackKing = 12;
    // A Black code is its White code plus this.
    inline constexpr int32_t blackOffset = 6;
} // namespace piece

// The standard start position.
Board standardStartPosition();

// "a".."h" give 0..7; any other text gives 0.
int32_t columnOfFile(std::string_view file);

// "8".."1" give rows 0..7; any other text gives 0.
int32_t rowOfRank(std::string_view rank);

// Square name such as "e3" to its index; none unless exactly a file letter followed by a rank
// digit.
std::optional<int32_t> squareFromName(std::string_view name);

// Board character of a style-12 line to its piece code: "-" and unknown characters are empty.
int32_t pieceFromCharacter(char c);

// The piece letter of a code ("P" to "K", "p" to "k"); ' ' for an empty square or a bad code.
char pieceLetter(int32_t code);

// "e4" for an index; empty outside 0..63.
std::string squareName(int32_t square);

} // namespace corvane::chess
