// One line of the xboard (CECP) dialogue as the stand-in engine reads it: the commands an
// analysing front end sends, a move in coordinate text ("e2e4", "e1g1", "e7e8=Q" or "e7e8q"),
// and everything else as unknown. Reading is total: any text gives a command; a move comes out
// in the one form "e7e8=Q", and the text after "setboard" is handed on for the board to judge.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::xboard {

enum class CommandKind {
    newGame,
    level,
    post,
    hard,
    force,
    move,
    setboard,
    analyze,
    exit,
    quit,
    unknown,
};

struct Command {
    CommandKind kind = CommandKind::unknown;
    // The move ("e7e8=Q") or the FEN after "setboard"; empty for the other commands.
    std::string argument;

    bool operator==(const Command&) const = default;
};

Command parseCommand(std::string_view line);

// Two square names and an optional promotion letter, written "=Q" or "q" in either case; the
// result is "e7e8=Q". None for any other text.
std::optional<std::string> normalisedMove(std::string_view text);

} // namespace corvane::xboard
