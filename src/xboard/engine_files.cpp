/*
 * Names the two files inside a given folder, and leaves emptying and appending to the platform
 * layer, whose result goes back unchanged.
 */
#include "xboard/engine_files.h"

#include "platform/documents_file.h"

namespace corvane::xboard {

EngineFiles EngineFiles::inFolder(const std::filesystem::path& documents)
{
    return { documents / "crafty_in.txt", documents / "crafty_out.txt" };
}

std::string emptyFile(const std::filesystem::path& file)
{
    return platform::emptyDocumentFile(file);
}

std::string appendLines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    // Joined first, so that all the lines reach the file in one append.
    std::string batch;
    for (const std::string& line : lines)
        batch += line + '\n';
    return platform::appendToDocumentFile(file, batch);
}

} // namespace corvane::xboard
