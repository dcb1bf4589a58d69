#include "platform/documents_file.h"

#include "platform/localized.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace corvane::platform {

namespace {

    int openFlags(DocumentFile::Access access, DocumentFile::Links links)
    {
        using Access = DocumentFile::Access;
        // O_NONBLOCK: a FIFO opens at once (or fails) instead of waiting for its other end.
        int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
        switch (access) {
        case Access::Read:
            flags |= O_RDONLY;
            break;
        case Access::Append:
            flags |= O_WRONLY | O_CREAT | O_APPEND;
            break;
        case Access::Empty:
            flags |= O_WRONLY | O_CREAT;
            break;
        case Access::Create:
            flags |= O_WRONLY | O_CREAT | O_EXCL;
            break;
        }
        if (access != Access::Read || links == DocumentFile::Links::Refuse)
            flags |= O_NOFOLLOW;
        return flags;
    }

    std::string reasonOfError(int error)
    {
        switch (error) {
        case ELOOP:
        case EMLINK:
            return localized("it is a symbolic link, which is not followed");
        case EISDIR:
            return localized("it is a folder");
        case ENXIO:
            return localized("it is not a regular file");
        case EEXIST:
            return localized("a file of that name is already there");
        default:
            return std::strerror(error);
        }
    }

    std::string reasonOfType(mode_t mode)
    {
        return S_ISDIR(mode) ? localized("it is a folder") : localized("it is not a regular file");
    }

} // namespace

DocumentFile::~DocumentFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

DocumentFile::DocumentFile(DocumentFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
    , path_(std::move(other.path_))
    , writing_(other.writing_)
    , failure_(std::move(other.failure_))
{
}

DocumentFile& DocumentFile::operator=(DocumentFile&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        writing_ = other.writing_;
        failure_ = std::move(other.failure_);
    }
    return *this;
}

DocumentFile DocumentFile::open(const std::filesystem::path& path, Access access, Links links)
{
    DocumentFile file;
    file.path_ = path;
    file.writing_ = access != Access::Read;
    int fd;
    do
        fd = ::open(path.c_str(), openFlags(access, links), 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        file.fail(reasonOfError(errno));
        return file;
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        file.fail(reasonOfType(status.st_mode));
        return file;
    }
    file.fd_ = fd;
    if (access == Access::Empty && ::ftruncate(fd, 0) != 0)
        file.fail(reasonOfError(errno));
    return file;
}

void DocumentFile::fail(std::string_view reason)
{
    failure_ = localized(writing_ ? "Could not write" : "Could not read") + " " + path_.string()
        + ": " + std::string(reason) + ".";
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool DocumentFile::write(std::string_view text)
{
    if (fd_ < 0)
        return false;
    while (!text.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(n < 0 ? reasonOfError(errno) : reasonOfError(ENOSPC));
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string DocumentFile::read(std::int64_t offset, std::size_t count)
{
    // No more room than the file has left: a caller's chunk may be far larger than the file.
    const std::int64_t left = size() - offset;
    if (left <= 0)
        return {};
    count = std::min(count, static_cast<std::size_t>(left));
    std::string bytes(count, '\0');
    std::size_t got = 0;
    while (fd_ >= 0 && got < count) {
        const ssize_t n = ::pread(fd_, bytes.data() + got, count - got,
            static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(reasonOfError(errno));
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

std::int64_t DocumentFile::size() const
{
    struct stat status { };
    if (fd_ < 0 || ::fstat(fd_, &status) != 0)
        return -1;
    return static_cast<std::int64_t>(status.st_size);
}

bool DocumentFile::close()
{
    if (fd_ < 0)
        return failure_.empty();
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && errno != EINTR) {
        fail(reasonOfError(errno));
        return false;
    }
    return failure_.empty();
}

DocumentFileBuffer::int_type DocumentFileBuffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    block_ = file_.read(offset_, kBlock);
    if (block_.empty())
        return traits_type::eof();
    offset_ += static_cast<std::int64_t>(block_.size());
    setg(block_.data(), block_.data(), block_.data() + block_.size());
    return traits_type::to_int_type(*gptr());
}

std::string appendToDocumentFile(const std::filesystem::path& path, std::string_view text)
{
    DocumentFile file = DocumentFile::open(path, DocumentFile::Access::Append);
    file.write(text);
    file.close();
    return file.failure();
}

std::string emptyDocumentFile(const std::filesystem::path& path)
{
    DocumentFile file = DocumentFile::open(path, DocumentFile::Access::Empty);
    file.close();
    return file.failure();
}

std::string copyIntoDocuments(
    const std::filesystem::path& source, const std::filesystem::path& target)
{
    DocumentFile from
        = DocumentFile::open(source, DocumentFile::Access::Read, DocumentFile::Links::Follow);
    if (!from.isOpen())
        return from.failure();
    DocumentFile to = DocumentFile::open(target, DocumentFile::Access::Create);
    if (!to.isOpen())
        return to.failure();
    constexpr std::size_t kChunk = 1 << 16;
    std::int64_t at = 0;
    for (;;) {
        const std::string chunk = from.read(at, kChunk);
        if (!from.failure().empty() || (!chunk.empty() && !to.write(chunk)))
            break;
        if (chunk.empty())
            break;
        at += static_cast<std::int64_t>(chunk.size());
    }
    to.close();
    const std::string failure = !from.failure().empty() ? from.failure() : to.failure();
    if (!failure.empty()) {
        std::error_code ignored;
        std::filesystem::remove(target, ignored);
    }
    return failure;
}

} // namespace corvane::platform
