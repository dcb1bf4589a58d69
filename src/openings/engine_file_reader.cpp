/*
 * Follows a growing file: each readLines call returns the lines completed since the last one.
 * mark_ counts the bytes taken so far and partial_ carries an unfinished line over, so "ab\ncd"
 * gives "ab" and a later "e\n" gives "cde".
 */
#include "openings/engine_file_reader.h"

#include <algorithm>
#include <fstream>

namespace corvane::openings {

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
    std::ifstream stream(file_, std::ios::binary);
    if (!stream.is_open())
        return lines;
    stream.seekg(0, std::ios::end);
    const std::int64_t size = stream.tellg();
    if (size < 0)
        return lines;
    // A file shorter than the mark was emptied or rewritten, so reading starts again at byte 0
    // without the old partial line.
    if (size < mark_)
        reset();
    if (size == mark_)
        return lines;
    std::string fresh(static_cast<std::size_t>(std::min(size - mark_, kLongestRead)), '\0');
    stream.seekg(mark_);
    stream.read(fresh.data(), static_cast<std::streamsize>(fresh.size()));
    fresh.resize(static_cast<std::size_t>(stream.gcount()));
    // Advances by the bytes really read; the next call fetches the rest.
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
    // The excess of an overlong line is dropped, so partial_ never outgrows kLongestLine and the
    // subtraction cannot wrap.
    partial_.append(fresh, start, std::min(count, kLongestLine - partial_.size()));
}

} // namespace corvane::openings
