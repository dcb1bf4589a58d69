// A style-12 board line: "<12>", the eight ranks (rank 8 first, one space after each) and 22
// space-separated fields (side to move, double-push file, castling, game number, names, relation,
// time control, material, clocks, move number, last move, orientation). The line is read whole
// before anything is applied, so a truncated line or a line of another game leaves a record as it
// was.
#pragma once

#include "chess/board.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::session {
class GameState;
}

namespace corvane::protocol {

using chess::Board;
using chess::kNoSquare;
namespace piece = chess::piece;

// The fields as the server wrote them; the board is in normal orientation.
struct Style12Line {
    Board board {};
    std::string sideToMove;
    std::string doublePushFile;
    std::string whiteCastleShort;
    std::string whiteCastleLong;
    std::string blackCastleShort;
    std::string blackCastleLong;
    std::string movesSinceCapture;
    std::string gameNumber;
    std::string whiteName;
    std::string blackName;
    std::string relation;
    std::string initialTime;
    std::string increment;
    std::string whiteStrength;
    std::string blackStrength;
    std::string whiteSeconds;
    std::string blackSeconds;
    std::string moveNumber;
    std::string lastMove;
    std::string flip;
};

// None for a line without the "<12> " marker, with a misplaced rank separator, or ending before
// the orientation field. A trailing newline (and carriage return) is allowed.
std::optional<Style12Line> parseStyle12Line(std::string_view line);

// Applies a read line to a record. With checkFlag set (the user plays the current game with its
// clock running) a line whose game number differs from the record's is refused whole; a record
// that has no number yet takes the line.
void applyStyle12Line(session::GameState& game, const Style12Line& line, bool checkFlag);

// Reads and applies a line; a truncated or malformed line is dropped whole rather than applied
// in part.
void setStyle12Board(session::GameState& game, std::string_view line, bool checkFlag);

} // namespace corvane::protocol
