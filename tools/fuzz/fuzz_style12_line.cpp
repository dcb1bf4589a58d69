// libFuzzer target: a style-12 board line read into its typed record and applied to a game
// record. The reading is pure (the same line reads the same twice); a read line holds piece codes
// only, an en-passant square on the third or sixth rank or none, and move counters within their
// bounds; an applied line leaves the record's position the line's.
#include "protocol/style12_line.h"
#include "session/game_state.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto parsed = corvane::protocol::parseStyle12Line(line);
    const auto again = corvane::protocol::parseStyle12Line(line);
    if (parsed.has_value() != again.has_value() || (parsed && parsed->position != again->position))
        std::abort();
    if (!parsed)
        return 0;
    const corvane::rules::Position& position = parsed->position;
    for (const auto code : position.board) {
        if (code < 0 || code > 12)
            std::abort();
    }
    const int32_t passed = position.enPassant;
    if (passed != corvane::chess::kNoSquare && passed / 8 != 2 && passed / 8 != 5)
        std::abort();
    if (position.halfmoveClock < 0 || position.halfmoveClock > 9999 || position.fullmoveNumber < 1
        || position.fullmoveNumber > 9999)
        std::abort();
    corvane::session::GameState game;
    corvane::protocol::applyStyle12Line(game, *parsed, size % 2 == 0);
    if (game.board() != position.board || game.shownFlipped() != parsed->shownFlipped)
        std::abort();
    return 0;
}
