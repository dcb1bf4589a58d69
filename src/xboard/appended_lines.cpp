#include "xboard/appended_lines.h"

#include <string>

namespace corvane::xboard {

AppendedLines::AppendedLines(const std::filesystem::path& file)
    : file_(platform::DocumentFile::open(file, platform::DocumentFile::Access::Append))
{
}

void AppendedLines::writeLine(std::string_view line)
{
    std::string text(line);
    text += '\n';
    const std::lock_guard lock(mutex_);
    // A regular file takes a short line in one write.
    file_.write(text);
}

} // namespace corvane::xboard
