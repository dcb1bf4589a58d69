// The two files through which the engine bridge and the analysis engine talk, both in the
// documents folder: "crafty_in.txt", the engine's command lines, which the bridge only appends
// to, and "crafty_out.txt", the engine's output, which the bridge only reads. Each batch of
// command lines is appended whole in one open-write-close, so the engine never reads half of one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::xboard {

struct EngineFiles {
    std::filesystem::path input;
    std::filesystem::path output;

    static EngineFiles inFolder(const std::filesystem::path& documents);
};

// Both write only a regular file of one name in the folder, never through a symbolic or hard
// link (platform/documents_file.h).
// Empties the file, making it when missing; the failure sentence for the user, or empty.
std::string emptyFile(const std::filesystem::path& file);

// Appends the lines, each followed by "\n", in one write; the failure sentence for the user
// (with nothing written when the file was refused or the write failed), or empty.
std::string appendLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

} // namespace corvane::xboard
