// The stand-in engine's output file: each line is appended with its line feed in one write, so
// a reader polling the file meets whole lines or the start of one, never lines mixed together.
// The file stays open in append mode, so when the bridge empties it the next line lands at its
// start. A file that cannot be opened, or is not a regular file of its own (a symbolic or hard
// link, a FIFO), swallows the lines; a line that does not fit on the disk is taken back whole.
#pragma once

#include "platform/documents_file.h"
#include "xboard/line_sink.h"

#include <filesystem>
#include <mutex>

namespace corvane::xboard {

class AppendedLines : public LineSink {
public:
    explicit AppendedLines(const std::filesystem::path& file);
    AppendedLines(const AppendedLines&) = delete;
    AppendedLines& operator=(const AppendedLines&) = delete;

    void writeLine(std::string_view line) override;

private:
    std::mutex mutex_;
    platform::DocumentFile file_;
};

} // namespace corvane::xboard
