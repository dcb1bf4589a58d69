// A folder of its own for a fuzz target that makes files at every input: in memory where the
// system offers it (a run of disk writes would make a few inputs a second), else in the
// temporary folder. Made empty on first use, named after the target and the process.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

inline const std::filesystem::path& scratchFolder(std::string_view target)
{
    static const std::filesystem::path folder = [target] {
        const auto base = std::filesystem::is_directory("/dev/shm")
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
        auto made
            = base / ("corvane-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(made);
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}
