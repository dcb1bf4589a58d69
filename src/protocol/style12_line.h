// A style-12 board line: "<12>", the eight ranks (rank 8 first, one space after each) and 22
// space-separated fields (side to move, double-push file, castling, game number, names, relation,
// time control, material, clocks, move number, verbose and short last move, orientation). The
// line is read once, whole, into typed fields before anything is applied, so a truncated line or
// a line of another game leaves a record as it was.
#pragma once

#include "rules/position.h"
#include "session/game_relation.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::session {
class GameState;
}

namespace corvane::protocol {

// One castling flag of the line: "1" grants the right, "0" takes it away, any other text leaves
// the record's right as it was.
enum class CastlingFlag { Keep, Grant, TakeAway };

struct Style12Line {
    // The right way up whatever the orientation; the castling rights and the hands are the
    // record's to merge (see castling below and the holdings line), the variant the game's.
    rules::Position position;
    // White's king side, White's queen side, Black's king side, Black's queen side.
    std::array<CastlingFlag, 4> castling {};
    std::string gameNumber;
    std::string whiteName;
    std::string blackName;
    session::Relation relation = session::Relation::IsolatedPosition;
    // Minutes and increment seconds of the time control; material of each side; clock seconds.
    int32_t initialMinutes = 0;
    int32_t incrementSeconds = 0;
    int32_t whiteMaterial = 0;
    int32_t blackMaterial = 0;
    int32_t whiteSeconds = 0;
    int32_t blackSeconds = 0;
    // The last move as the boards show it, numbered ("12.Nf3", "11..e5"), or "none". The move
    // itself comes typed with the move datagram.
    std::string lastMoveText;
    // The server asks to show Black at the bottom.
    bool shownFlipped = false;
};

// The server's relation codes: "-3" isolated position, "-2" observing an examined game, "-1" and
// "1" playing with the opponent or the user to move, "0" observing, "2" examining; none for any
// other text.
std::optional<session::Relation> relationOfCode(std::string_view code);

// None for a line without the "<12> " marker, with a misplaced rank separator, ending before the
// orientation field, or whose side to move, relation or orientation is no code the server uses.
// Numbers are read by their leading digits (a field without one counts as 0); the move counters
// are held within 0..9999 and 1..9999. A trailing newline (and carriage return) is allowed.
std::optional<Style12Line> parseStyle12Line(std::string_view line);

// Applies a read line to a record. With checkFlag set (the user plays the current game with its
// clock running) a line whose game number differs from the record's is refused whole; a record
// that has no number yet takes the line.
void applyStyle12Line(session::GameState& game, const Style12Line& line, bool checkFlag);

} // namespace corvane::protocol
