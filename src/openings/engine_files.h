// The two files through which the engine bridge and the analysis engine talk, both in the
// documents folder: "crafty_in.txt", the engine's command lines, which the bridge only appends
// to, and "crafty_out.txt", the engine's output, which the bridge only reads. Each batch of
// command lines is appended whole in one open-write-close, so the engine never reads half of one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::openings {

struct EngineFiles {
    std::filesystem::path input;
    std::filesystem::path output;

    static EngineFiles inFolder(const std::filesystem::path& documents);
};

// Empties the file, making it when missing; false when it cannot be opened.
bool emptyFile(const std::filesystem::path& file);

// Appends the lines, each followed by "\n"; false, with nothing written, when the file cannot
// be opened.
bool appendLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

} // namespace corvane::openings
