// Opening a PGN file of the documents folder into a PgnFile. The games of a file are read once
// per run and then taken from the cache by path, except for the files the program keeps
// appending to (names starting "zivududoza-" or "quorixios-", and "openings-user-games.pgn"):
// those are read afresh each time and listed newest game first.
#pragma once

#include "openings/pgn_file.h"

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace corvane::openings {

class PgnFileCache {
public:
    // Fills `file` with the games of `path`: an unreadable file gives no games, and so does
    // anything but a regular file (a FIFO is never waited on).
    void open(PgnFile& file, const std::filesystem::path& path);

    // Drops a file from the cache, as when it is deleted.
    void forget(const std::filesystem::path& path);

    bool holds(const std::filesystem::path& path) const;

private:
    struct ReadFile {
        std::vector<std::shared_ptr<PgnGame>> games;
        // The games of the file, those the list does not keep included.
        std::size_t gamesRead = 0;
    };
    std::map<std::filesystem::path, ReadFile> files_;
};

// The file is one the program itself keeps appending games to.
bool isGrowingPgnFile(const std::filesystem::path& path);

} // namespace corvane::openings
