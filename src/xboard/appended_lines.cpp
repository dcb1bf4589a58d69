#include "xboard/appended_lines.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace corvane::xboard {

AppendedLines::AppendedLines(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644))
{
}

AppendedLines::~AppendedLines()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void AppendedLines::writeLine(std::string_view line)
{
    if (fd_ < 0)
        return;
    std::string text(line);
    text += '\n';
    const std::lock_guard lock(mutex_);
    std::size_t written = 0;
    // A regular file takes a short line in one write; the loop only covers an interrupted one.
    while (written < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += static_cast<std::size_t>(n);
    }
}

} // namespace corvane::xboard
