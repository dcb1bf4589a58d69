// libFuzzer target: a style-12 board line read and applied to a record. A line is read whole or
// refused; an applied line leaves every square a piece code and the record's texts intact.
#include "protocol/style12_line.h"
#include "session/game_state.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    corvane::session::GameState game;
    corvane::protocol::setStyle12Board(game, line, size % 2 == 0);
    for (const auto code : game.board()) {
        if (code < 0 || code > 12)
            std::abort();
    }
    return 0;
}
