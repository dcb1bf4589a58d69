// One ply of the offline game and its text. The text names display squares ("a8" is index 0,
// "h1" is 63, so for a Black human it names the mirrored square): "e2e4", "e7e8=Q" for a
// promotion, "N@f3" for a drop (the colour is that of the side to move) and "o-o" / "o-o-o" for
// a Chess960 castle. Every ply is kept twice: as shown, and mirrored (each square s named as
// 63 - s), which names the real squares when the human plays Black.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::offline {

struct Ply {
    enum class Kind { board, drop, castle };
    Kind kind = Kind::board;
    // Display index; for a drop minus the model code of the dropped piece (-1..-5, -7..-11).
    int32_t from = 0;
    int32_t to = 0;
    // The promotion piece's White code (2 to 6), 0 for none.
    int32_t promotion = 0;
    bool kingSide = false;
};

// Base of the pseudo-squares by which the legal-move list and the board view address pieces
// in hand: 101 to 105 White's pawn to queen, 106 to 110 Black's.
inline constexpr int32_t kCrazySquareOffset = 100;

// "a8" for 0 ... "h1" for 63; the drop prefix ("P@" ... "Q@") for 101..110 and for the drop
// codes -1..-5 and -7..-11; empty otherwise.
std::string squareText(int32_t square);

// The display index of a square name, or none.
std::optional<int32_t> squareOfText(std::string_view text);

// Reads a ply text; `whiteToMove` gives a drop its colour. None for a text that is not one of
// the four forms (an unknown promotion letter, a square off the board, trailing characters).
std::optional<Ply> parsePly(std::string_view text, bool whiteToMove);

// The text of a ply as the move lists keep it.
std::string plyText(const Ply& ply);

// The mirrored text: every square s named as 63 - s; castle texts and drops' letters and
// promotion suffixes stay. Texts that are not plies come back unchanged.
std::string mirroredText(std::string_view text);

// The White code of a promotion or drop letter ("N" 2 ... "K" 6, "P" 1), or 0.
int32_t pieceOfLetter(char letter);

} // namespace corvane::offline
