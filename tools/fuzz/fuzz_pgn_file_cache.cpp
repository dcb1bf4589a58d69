// libFuzzer target: any bytes as a PGN file of the documents folder, opened through the cache
// as the PGN browser opens it, under a name the program keeps appending to (read afresh, newest
// game first) and under any other (read once, then cached). Each way gives the games that the
// reader makes of the same bytes, and listing and replaying them must not crash.
#include "openings/pgn_file_cache.h"

#include "scratch_folder.h"
#include <algorithm>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane::openings;
    const std::filesystem::path& folder = scratchFolder("pgn-file-cache");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PgnFile direct;
    direct.spliceIntoGames(bytes);

    PgnFileCache cache;
    for (const char* name : { "games.pgn", "zivududoza-user-saved.pgn" }) {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
        for (int again = 0; again < 2; ++again) {
            PgnFile file;
            cache.open(file, path);
            if (file.gameCount() != direct.gameCount())
                std::abort();
        }
        PgnFile file;
        cache.open(file, path);
        const int games = static_cast<int>(std::min<std::size_t>(file.gameCount(), 4));
        for (int i = 0; i < games; ++i) {
            file.gameEntry(i, true);
            file.replay(i, 500);
        }
    }
    return 0;
}
