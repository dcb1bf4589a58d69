/*
 * Names the two exchange files and empties or extends a file, opening it afresh on each call and
 * leaving the close to the stream's destructor.
 */
#include "openings/engine_files.h"

#include <fstream>

namespace corvane::openings {

EngineFiles EngineFiles::inFolder(const std::filesystem::path& documents)
{
    return { documents / "crafty_in.txt", documents / "crafty_out.txt" };
}

bool emptyFile(const std::filesystem::path& file)
{
    // Opening with trunc does the emptying, so nothing is written.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    return stream.is_open();
}

bool appendLines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    std::string batch;
    for (const std::string& line : lines)
        batch += line + '\n';
    std::ofstream stream(file, std::ios::binary | std::ios::app);
    if (!stream.is_open())
        return false;
    stream.write(batch.data(), static_cast<std::streamsize>(batch.size()));
    stream.flush();
    // Flushed first, so that a failed write shows in the result.
    return static_cast<bool>(stream);
}

} // namespace corvane::openings
