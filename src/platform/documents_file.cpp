#include "platform/documents_file.h"

#include "platform/file_size_signal.h"
#include "platform/localized.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace corvane::platform {

namespace {

    // The temporary name of a copy on its way into the folder: hidden and without ".pgn", so a
    // copy cut short is never listed or read as a file of games, and of one exact shape, so the
    // clean-up of interrupted copies never takes a name the program did not make.
    constexpr std::string_view kPartialCopyPrefix = ".corvane-copy-";
    constexpr std::size_t kPartialCopyDigits = 8;

    std::string partialCopyName(std::uint32_t number)
    {
        char digits[kPartialCopyDigits + 1];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(number));
        return std::string(kPartialCopyPrefix) + digits;
    }

    bool isPartialCopyName(std::string_view name)
    {
        if (!name.starts_with(kPartialCopyPrefix)
            || name.size() != kPartialCopyPrefix.size() + kPartialCopyDigits)
            return false;
        return std::all_of(name.begin() + kPartialCopyPrefix.size(), name.end(),
            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    }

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
        case EFBIG:
            return localized("it would pass the file-size limit");
        default:
            return std::strerror(error);
        }
    }

    // The reason an entry of this type is refused, as the error opening it would give.
    std::string reasonOfType(mode_t mode)
    {
        return reasonOfError(S_ISLNK(mode) ? ELOOP : S_ISDIR(mode) ? EISDIR : ENXIO);
    }

    // A second name of the file (a hard link) may stand outside the folder: writing here would
    // change that file too, so such a file is refused like a symbolic link.
    std::string refusal(const struct stat& status, DocumentFile::Links links)
    {
        if (!S_ISREG(status.st_mode))
            return reasonOfType(status.st_mode);
        if (links == DocumentFile::Links::Refuse && status.st_nlink != 1)
            return localized("it has another name elsewhere (a hard link), which is not written "
                             "through");
        return {};
    }

    std::string sentence(bool writing, const std::filesystem::path& path, std::string_view reason)
    {
        return localized(writing ? "Could not write" : "Could not read") + " " + path.string()
            + ": " + std::string(reason) + ".";
    }

    // Why a copy may not be given `target`'s name: something already stands there (a copy never
    // replaces anything), or the name is longer than the folder takes.
    std::string takenTargetReason(const std::filesystem::path& target)
    {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(target, error)))
            return sentence(true, target, reasonOfError(EEXIST));
        const long longest = ::pathconf(target.parent_path().c_str(), _PC_NAME_MAX);
        if (target.filename().string().size()
            > static_cast<std::size_t>(longest > 0 ? longest : 255))
            return sentence(true, target, reasonOfError(ENAMETOOLONG));
        return {};
    }

    // Gives the whole copy its name, never replacing a file that appeared meanwhile; a file
    // system without an exclusive rename gets a new link and loses the temporary one.
    std::string giveFinalName(
        const std::filesystem::path& partial, const std::filesystem::path& target)
    {
        if (::renameat2(AT_FDCWD, partial.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return {};
        if (errno == EINVAL || errno == ENOSYS) {
            if (::link(partial.c_str(), target.c_str()) == 0) {
                ::unlink(partial.c_str());
                return {};
            }
        }
        return sentence(true, target, reasonOfError(errno));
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
    , appending_(other.appending_)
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
        appending_ = other.appending_;
        failure_ = std::move(other.failure_);
    }
    return *this;
}

DocumentFile DocumentFile::open(const std::filesystem::path& path, Access access, Links links)
{
    return openShownAs(path, path, access, links);
}

DocumentFile DocumentFile::openShownAs(const std::filesystem::path& path,
    const std::filesystem::path& shown, Access access, Links links)
{
    DocumentFile file;
    file.path_ = shown;
    file.writing_ = access != Access::Read;
    if (file.writing_)
        ignoreFileSizeSignal();
    int fd;
    do
        fd = ::open(path.c_str(), openFlags(access, links), 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        file.fail(reasonOfError(errno));
        return file;
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        file.fail(reasonOfError(error));
        return file;
    }
    if (const std::string refused = refusal(status, access == Access::Read ? links : Links::Refuse);
        !refused.empty()) {
        ::close(fd);
        file.fail(refused);
        return file;
    }
    file.fd_ = fd;
    file.appending_ = access == Access::Append;
    if (access == Access::Empty && ::ftruncate(fd, 0) != 0)
        file.fail(reasonOfError(errno));
    return file;
}

std::pair<DocumentFile, std::filesystem::path> DocumentFile::openPartialCopy(
    const std::filesystem::path& target)
{
    std::random_device random;
    std::filesystem::path partial;
    DocumentFile file;
    for (int attempt = 0; attempt < 100; ++attempt) {
        partial = target.parent_path() / partialCopyName(random());
        // The user is told about the file they asked for, not the temporary one.
        file = openShownAs(partial, target, Access::Create, Links::Refuse);
        std::error_code error;
        if (file.isOpen()
            || !std::filesystem::exists(std::filesystem::symlink_status(partial, error)))
            break;
    }
    return { std::move(file), partial };
}

bool DocumentFile::sync()
{
    if (fd_ >= 0 && ::fsync(fd_) != 0 && errno != EINVAL) {
        fail(reasonOfError(errno));
        return false;
    }
    return fd_ >= 0;
}

void DocumentFile::fail(std::string_view reason)
{
    failure_ = sentence(writing_, path_, reason);
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool DocumentFile::write(std::string_view text)
{
    if (fd_ < 0)
        return false;
    // An append that does not go in whole is taken back, so the file never ends in a fragment
    // that the next append would follow.
    const std::int64_t before = appending_ ? size() : -1;
    while (!text.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            undoAppend(before);
            fail(reasonOfError(error));
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void DocumentFile::undoAppend(std::int64_t before)
{
    // Only ever shortens: a file emptied meanwhile by its reader must not grow a hole.
    if (before >= 0 && size() > before)
        while (::ftruncate(fd_, static_cast<off_t>(before)) != 0 && errno == EINTR) { }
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

std::optional<std::string> DocumentFile::readWhole(std::size_t largest)
{
    if (fd_ < 0)
        return std::nullopt;
    if (const std::int64_t bytes = size();
        bytes > 0 && static_cast<std::uint64_t>(bytes) > largest) {
        fail(localized("it is too large"));
        return std::nullopt;
    }
    // Never more than `largest`, should the file grow meanwhile.
    std::string text = read(0, largest);
    if (!failure_.empty())
        return std::nullopt;
    return text;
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

std::string writeRefusal(const std::filesystem::path& path)
{
    struct stat status { };
    if (::lstat(path.c_str(), &status) != 0)
        return {};
    const std::string refused = refusal(status, DocumentFile::Links::Refuse);
    return refused.empty() ? refused : sentence(true, path, refused);
}

namespace {

    // What a copy cut short by a crash or a kill left in `folder`: a regular file of one link
    // under a temporary name of the copy's own shape, untouched for an hour (a copy under way
    // writes all the time).
    void removeStaleCopies(const std::filesystem::path& folder)
    {
        constexpr auto kStale = std::chrono::hours(1);
        std::error_code error;
        for (std::filesystem::directory_iterator entries(folder, error), end;
             !error && entries != end; entries.increment(error)) {
            const std::filesystem::path& path = entries->path();
            if (!isPartialCopyName(path.filename().string()))
                continue;
            struct stat status { };
            if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)
                || status.st_nlink != 1)
                continue;
            const auto modified = std::chrono::system_clock::from_time_t(status.st_mtime);
            if (std::chrono::system_clock::now() - modified > kStale)
                ::unlink(path.c_str());
        }
    }

} // namespace

std::string copyIntoDocuments(
    const std::filesystem::path& source, const std::filesystem::path& target)
{
    removeStaleCopies(target.parent_path());
    DocumentFile from
        = DocumentFile::open(source, DocumentFile::Access::Read, DocumentFile::Links::Follow);
    if (!from.isOpen())
        return from.failure();
    // A name the target's own checks would refuse is refused before any copying.
    if (const std::string refused = takenTargetReason(target); !refused.empty())
        return refused;

    auto [to, partial] = DocumentFile::openPartialCopy(target);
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
    if (from.failure().empty() && to.failure().empty())
        to.sync();
    to.close();
    std::string failure = !from.failure().empty() ? from.failure() : to.failure();
    if (failure.empty())
        failure = giveFinalName(partial, target);
    if (!failure.empty()) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
    }
    return failure;
}

std::string replaceDocumentFile(const std::filesystem::path& target, std::string_view text)
{
    if (std::string refused = writeRefusal(target); !refused.empty())
        return refused;
    struct stat old { };
    const bool existed = ::lstat(target.c_str(), &old) == 0;
    // A file the user made read-only is kept as it is, though its folder would let it be
    // replaced.
    if (existed && ::access(target.c_str(), W_OK) != 0)
        return sentence(true, target, localized("it is read-only"));
    removeStaleCopies(target.parent_path());

    auto [to, partial] = DocumentFile::openPartialCopy(target);
    if (!to.isOpen())
        return to.failure();
    if (existed && ::fchmod(to.fd_, old.st_mode & 07777) != 0)
        to.fail(reasonOfError(errno));
    if (to.write(text))
        to.sync();
    to.close();
    std::string failure = to.failure();
    // Whatever was put in the file's place while the new content was written is not replaced.
    if (failure.empty())
        failure = writeRefusal(target);
    if (failure.empty() && ::rename(partial.c_str(), target.c_str()) != 0)
        failure = sentence(true, target, reasonOfError(errno));
    if (!failure.empty()) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
    }
    return failure;
}

} // namespace corvane::platform
