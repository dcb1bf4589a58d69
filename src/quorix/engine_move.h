// A move as the engine gives it, and the one place where engine squares become real squares. The
// engine numbers squares 1 to 64 in the offline game's display order: engine square s is display
// index s - 1, and the display is turned (index 0 is h1) when the human plays Black, that is when
// the engine plays White. Its moves become the core's moves, and text, only through the rules
// adapter (rules_adapter.h).
#pragma once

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

} // namespace corvane::quorix
