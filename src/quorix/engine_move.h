// A move as the engine gives it, and the one place where engine squares become real squares and
// coordinate text. The engine numbers squares 1 to 64 in the offline game's display order: engine
// square s is display index s - 1, and the display is turned (index 0 is h1) when the human plays
// Black, that is when the engine plays White. Display texts name display indexes as if unturned
// (square 1 "a8"); coordinate texts name the real squares.
#pragma once

#include <string>

namespace corvane::quorix {

struct EngineMove {
    // Engine squares; a drop has from = -code (1 to 5: pawn, knight, bishop, rook, queen).
    int from = 0;
    int to = 0;
    // Chess960 castle code: -1 or -2, 0 for every other move.
    int castle = 0;
    // Promotion piece: 2 knight, 3 bishop, 4 rook, 5 queen, 6 king (giveaway); 0 none.
    int promotion = 0;

    bool operator==(const EngineMove&) const = default;
};

// The move the offline game records when the engine resigns: b8b8 in display text.
inline constexpr EngineMove kResignMove { 2, 2, 0, 0 };

// Board index in the shared board encoding (0 = a8 ... 63 = h1) of an engine square, and back.
int realIndex(int engineSquare, bool engineIsWhite);
int engineSquare(int realIndex, bool engineIsWhite);

// "a8" for square 1 ... "h1" for square 64.
std::string displaySquareText(int engineSquare);
// The four display characters of the move ("N@d5" for a drop), without promotion or castle
// text: what the offline game appends to its shown move list.
std::string displayText(const EngineMove& move);
// The same move with every square s replaced by 65 - s (the point-mirrored display), for the
// offline game's reversed move list.
std::string mirroredText(const EngineMove& move);
// "=N", "=B", "=R", "=Q" or "=K" for promotion pieces 2 to 6, else empty.
std::string promotionSuffix(int promotion);
// The move in real squares as the coordinate move text: "e2e4", "e7e8=Q", "N@f3", and "o-o" or
// "o-o-o" for a Chess960 castle.
std::string coordinateText(const EngineMove& move, bool engineIsWhite);

} // namespace corvane::quorix
