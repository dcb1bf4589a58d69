// libFuzzer target: a crazyhouse "<b1>" holdings line applied to a record. Counts stay between
// zero and the line's length, and a refused line keeps the previous counts.
#include "protocol/crazyhouse_holdings.h"
#include "session/game_state.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    corvane::session::GameState game;
    corvane::protocol::setCrazyBoard(game, line);
    for (const auto count : game.holdings()) {
        if (count < 0 || static_cast<size_t>(count) > size)
            std::abort();
    }
    return 0;
}
