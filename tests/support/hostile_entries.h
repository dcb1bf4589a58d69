// What a hostile documents folder may hold where the program writes a file: a symbolic link or a
// hard link to a file elsewhere (which must stay as it was), a dangling link (which must not make
// a file elsewhere), a FIFO (whose open must not wait for a writer) and a folder. Each entry is
// made on construction and removed, with the place it leads to, on destruction.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>

namespace corvane::testing {

enum class Hostile { LinkToFile, HardLink, DanglingLink, Fifo, Folder };

inline constexpr std::array<Hostile, 5> kHostileEntries { Hostile::LinkToFile, Hostile::HardLink,
    Hostile::DanglingLink, Hostile::Fifo, Hostile::Folder };

inline const char* hostileName(Hostile kind)
{
    switch (kind) {
    case Hostile::LinkToFile:
        return "link to a file elsewhere";
    case Hostile::HardLink:
        return "hard link to a file elsewhere";
    case Hostile::DanglingLink:
        return "dangling link";
    case Hostile::Fifo:
        return "FIFO";
    case Hostile::Folder:
        return "folder";
    }
    return "";
}

class HostileEntry {
public:
    static constexpr const char* kOutsideText = "outside\n";

    HostileEntry(std::filesystem::path at, Hostile kind)
        : at_(std::move(at))
        , kind_(kind)
        , elsewhere_(std::filesystem::temp_directory_path()
              / ("corvane-elsewhere-" + std::to_string(std::random_device {}())))
    {
        std::filesystem::create_directories(elsewhere_);
        std::ofstream(outside(), std::ios::binary) << kOutsideText;
        switch (kind) {
        case Hostile::LinkToFile:
            std::filesystem::create_symlink(outside(), at_);
            break;
        case Hostile::HardLink:
            // The temporary folder and the documents folder of the tests share a file system.
            std::filesystem::create_hard_link(outside(), at_);
            break;
        case Hostile::DanglingLink:
            std::filesystem::create_symlink(elsewhere_ / "made.txt", at_);
            break;
        case Hostile::Fifo:
            ::mkfifo(at_.c_str(), 0644);
            break;
        case Hostile::Folder:
            std::filesystem::create_directory(at_);
            break;
        }
    }
    ~HostileEntry()
    {
        std::error_code ignored;
        std::filesystem::remove_all(at_, ignored);
        std::filesystem::remove_all(elsewhere_, ignored);
    }
    HostileEntry(const HostileEntry&) = delete;
    HostileEntry& operator=(const HostileEntry&) = delete;

    // Nothing elsewhere was written, emptied or made, and the entry is still what it was.
    bool untouched() const
    {
        std::ifstream stream(outside(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(stream)), {});
        std::error_code error;
        const auto status = std::filesystem::symlink_status(at_, error);
        const bool same = kind_ == Hostile::Fifo ? std::filesystem::is_fifo(status)
            : kind_ == Hostile::Folder           ? std::filesystem::is_directory(status)
            : kind_ == Hostile::HardLink         ? std::filesystem::is_regular_file(status)
                && std::filesystem::hard_link_count(at_, error) == 2
                                         : std::filesystem::is_symlink(status);
        return same && text == kOutsideText
            && !std::filesystem::exists(elsewhere_ / "made.txt", error);
    }

    std::filesystem::path outside() const { return elsewhere_ / "outside.txt"; }
    Hostile kind() const { return kind_; }

private:
    std::filesystem::path at_;
    Hostile kind_;
    std::filesystem::path elsewhere_;
};

} // namespace corvane::testing
