/*
 * Reads what was added to a file since the last call, opening it anew each time. The mark and the
 * unfinished line carry over between calls and belong together: clearing one alone would lose or
 * repeat text.
 */
#include "xboard/engine_file_reader.h"

#include "platform/documents_file.h"

#include <algorithm>

namespace corvane::xboard {

EngineFileReader::EngineFileReader(std::filesystem::path file)
    : file_(std::move(file))
{
}

void EngineFileReader::reset()
{
    mark_ = 0;
    partial_.clear();
}

std::vector<std::string> EngineFileReader::readLines()
{
    std::vector<std::string> lines;
    failure_.clear();
    auto file = platform::DocumentFile::open(file_, platform::DocumentFile::Access::Read);
    if (!file.isOpen()) {
        std::error_code error;
        // The link itself is looked at, not its target, so a link to nothing still counts as
        // present and gets its failure reported.
        if (std::filesystem::exists(std::filesystem::symlink_status(file_, error)))
            failure_ = file.failure();
        return lines;
    }
    const std::int64_t size = file.size();
    if (size < 0)
        return lines;
    if (size < mark_)
        reset();
    if (size == mark_)
        return lines;
    const std::string fresh
        = file.read(mark_, static_cast<std::size_t>(std::min(size - mark_, kLongestRead)));
    // Counts the bytes received, not those asked for, so a short read resumes where it stopped.
    mark_ += static_cast<std::int64_t>(fresh.size());

    std::size_t start = 0;
    for (std::size_t end = fresh.find('\n'); end != std::string::npos;
         end = fresh.find('\n', start)) {
        keep(fresh, start, end - start);
        lines.push_back(std::move(partial_));
        partial_.clear();
        start = end + 1;
    }
    keep(fresh, start, fresh.size() - start);
    return lines;
}

void EngineFileReader::keep(const std::string& fresh, std::size_t start, std::size_t count)
{
    // The waiting part never exceeds kLongestLine, so the subtraction cannot wrap; bytes beyond it
    // are dropped.
    partial_.append(fresh, start, std::min(count, kLongestLine - partial_.size()));
}

} // namespace corvane::xboard
