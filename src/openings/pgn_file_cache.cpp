#include "openings/pgn_file_cache.h"

#include <algorithm>
#include <fstream>

namespace corvane::openings {

bool isGrowingPgnFile(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    return name.rfind("zivududoza-", 0) == 0 || name.rfind("quorixios-", 0) == 0
        || name == "openings-user-games.pgn";
}

void PgnFileCache::open(PgnFile& file, const std::filesystem::path& path)
{
    file.gameList().clear();
    if (const auto cached = games_.find(path); cached != games_.end()) {
        file.gameList() = cached->second;
        return;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return;
    file.readGames(stream);
    if (isGrowingPgnFile(path))
        std::reverse(file.gameList().begin(), file.gameList().end());
    else
        games_[path] = file.gameList();
}

void PgnFileCache::forget(const std::filesystem::path& path)
{
    games_.erase(path);
}

bool PgnFileCache::holds(const std::filesystem::path& path) const
{
    return games_.count(path) > 0;
}

} // namespace corvane::openings
