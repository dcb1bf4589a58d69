// Where the program keeps the user's files (PGN logs, databases, imported files) and where its
// read-only resources are. Resolved once at start-up by the desktop layer; tests point them at
// temporary folders so they never touch the real home folder.
#pragma once

#include <filesystem>

namespace corvane::platform {

struct Folders {
    std::filesystem::path documents;
    std::filesystem::path resources;
};

} // namespace corvane::platform
