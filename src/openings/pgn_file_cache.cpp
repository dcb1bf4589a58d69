/*
 * Fills a PgnFile from a path, either with the shared records of an earlier reading or by
 * streaming the file and, unless the program appends to it, storing the result under that path.
 */
#include "openings/pgn_file_cache.h"

#include "platform/documents_file.h"

#include <algorithm>
#include <istream>

namespace corvane::openings {

bool isGrowingPgnFile(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    return name.rfind("zivududoza-", 0) == 0 || name.rfind("quorixios-", 0) == 0
        || name == "openings-user-games.pgn";
}

void PgnFileCache::open(PgnFile& file, const std::filesystem::path& path)
{
    if (const auto cached = files_.find(path); cached != files_.end()) {
        file.setGameList(cached->second.games, cached->second.gamesRead);
        return;
    }
    // Emptied before the file is opened, so a failure does not leave the previous file's games in
    // the list.
    file.setGameList({}, 0);
    // A link the user put in the folder is followed; a FIFO or a device is refused at once.
    auto opened = platform::DocumentFile::open(
        path, platform::DocumentFile::Access::Read, platform::DocumentFile::Links::Follow);
    // Nothing is stored for a file that did not open, so the next call tries it again.
    if (!opened.isOpen())
        return;
    platform::DocumentFileBuffer buffer(opened);
    std::istream stream(&buffer);
    file.readGames(stream);
    // Appended games stand last, so reversing puts the newest first; leaving such a file out of
    // files_ lets later additions be seen.
    if (isGrowingPgnFile(path))
        std::reverse(file.gameList().begin(), file.gameList().end());
    else
        files_[path] = { file.gameList(), file.gamesRead() };
}

void PgnFileCache::forget(const std::filesystem::path& path)
{
    files_.erase(path);
}

bool PgnFileCache::holds(const std::filesystem::path& path) const
{
    return files_.count(path) > 0;
}

} // namespace corvane::openings
