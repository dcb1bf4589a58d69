// libFuzzer target for the PGN reader: any bytes as the text of a PGN file, split into games,
// each listed, tokenized, replayed and loaded into the explorer, which must neither crash nor
// leave the board. Built by tools/build-fuzzers.sh.
#include "openings/explorer_game_state.h"
#include "openings/pgn_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane::openings;
    PgnFile file;
    file.spliceIntoGames(std::string_view(reinterpret_cast<const char*>(data), size));
    static OpeningDatabases databases;
    ExplorerGameState state(databases);
    const int games = static_cast<int>(std::min<std::size_t>(file.gameCount(), 8));
    for (int i = 0; i < games; ++i) {
        file.gameEntry(i, true);
        file.detailEntry(i);
        file.gameText(i);
        state.loadPgnGame(file, i);
        state.stepToEnd();
        for (int square = 0; square < 64; ++square) {
            if (state.board()[square] < 0 || state.board()[square] > 12)
                __builtin_trap();
        }
    }
    return 0;
}
