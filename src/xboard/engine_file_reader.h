// Follows a file that the other side of the engine dialogue appends lines to: the engine's
// commands for the engine, its output for the bridge. Each read seeks to the mark of what was
// already taken, reads the rest and hands back the complete lines (ended by a line feed, which
// is not part of the line); a line only partly written waits for a later read. A file shorter
// than the mark was emptied, so the mark and the waiting part go back to its start. A missing file
// reads as nothing new; so does one that is refused (a link, a FIFO, a folder: the open never
// waits), which also leaves a failure sentence for the user.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvane::xboard {

class EngineFileReader {
public:
    explicit EngineFileReader(std::filesystem::path file);

    std::vector<std::string> readLines();
    // Forgets what was read: the next read starts at the start of the file.
    void reset();

    // Why the last read found no file to read, for the user; empty after a read that could be
    // made or found the file missing.
    const std::string& failure() const { return failure_; }

    // Bytes of the file already taken, complete lines and the waiting part alike.
    std::int64_t mark() const { return mark_; }

    // A file that something else filled is taken a slice per read, so no poll stalls the main
    // thread or holds the whole file; a line longer than any the dialogue writes is cut short.
    static constexpr std::int64_t kLongestRead = 1 << 20;
    static constexpr std::size_t kLongestLine = 1 << 16;

private:
    // Appends `count` bytes of `fresh` from `start` to the waiting part, up to kLongestLine.
    void keep(const std::string& fresh, std::size_t start, std::size_t count);

    std::filesystem::path file_;
    std::int64_t mark_ = 0;
    std::string partial_;
    std::string failure_;
};

} // namespace corvane::xboard
