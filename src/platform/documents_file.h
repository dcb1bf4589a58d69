// A file of the user's documents folder, opened so that it can neither lead out of the folder
// nor stall the program: a symbolic link in the file's place is not followed and a file with a
// second name (a hard link) is refused alike (reading may follow either when the user put it
// there on purpose), anything but a regular file (a folder, a FIFO, a device) is refused, and
// no open waits (a FIFO without a writer would block for ever). An append that fails is taken
// back; a copy or a new content is made under a temporary name and given its own when whole. A
// write past a file-size limit fails as on a full disk (platform/file_size_signal.h). Every file
// the program writes, in the folder and its settings, goes through here. A refusal or a failed
// write comes with a sentence for the user that names the file and says why.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

namespace corvane::platform {

class DocumentFile {
public:
    enum class Access {
        Read, // an existing file
        Append, // made when missing; every write goes to its end
        Empty, // made when missing, then emptied
        Create, // made new; a name already taken is refused
    };
    enum class Links { Refuse, Follow };

    DocumentFile() = default;
    ~DocumentFile();
    DocumentFile(DocumentFile&& other) noexcept;
    DocumentFile& operator=(DocumentFile&& other) noexcept;
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

    // Symbolic and hard links are accepted only when reading with Links::Follow.
    static DocumentFile open(
        const std::filesystem::path& path, Access access, Links links = Links::Refuse);

    bool isOpen() const { return fd_ >= 0; }
    // Why the open or the last write failed, as the user reads it; empty while all went well.
    const std::string& failure() const { return failure_; }

    // Writes all of `text` (at the end, in Append); false, with failure(), when it could not.
    // A failed append leaves the file as it was before it.
    bool write(std::string_view text);
    // Up to `count` bytes from `offset`; fewer at the end of the file, none on failure.
    std::string read(std::int64_t offset, std::size_t count);
    // The whole file when it holds at most `largest` bytes; none, with failure(), when it holds
    // more (a file far larger than the reader ever takes is not held in memory) or cannot be read.
    std::optional<std::string> readWhole(std::size_t largest);
    // The file's size in bytes; -1 when it cannot be told.
    std::int64_t size() const;
    // False, with failure(), when closing reported a lost write.
    bool close();

    // Makes the file's data durable; false, with failure(), when it could not.
    bool sync();

private:
    friend std::string copyIntoDocuments(
        const std::filesystem::path& source, const std::filesystem::path& target);
    friend std::string replaceDocumentFile(
        const std::filesystem::path& target, std::string_view text);

    static DocumentFile openShownAs(const std::filesystem::path& path,
        const std::filesystem::path& shown, Access access, Links links);
    // A new hidden file beside `target` for a copy to be made in; failures name `target`.
    static std::pair<DocumentFile, std::filesystem::path> openPartialCopy(
        const std::filesystem::path& target);
    void fail(std::string_view reason);
    void undoAppend(std::int64_t before);

    int fd_ = -1;
    std::filesystem::path path_;
    bool writing_ = false;
    bool appending_ = false;
    std::string failure_;
};

// An open file read as a stream, a block at a time, from its start.
class DocumentFileBuffer : public std::streambuf {
public:
    explicit DocumentFileBuffer(DocumentFile& file)
        : file_(file)
    {
    }

protected:
    int_type underflow() override;

private:
    static constexpr std::size_t kBlock = 1 << 16;

    DocumentFile& file_;
    std::int64_t offset_ = 0;
    std::string block_;
};

// Appends `text` to the file in one write. The failure sentence, or empty when all went in.
std::string appendToDocumentFile(const std::filesystem::path& path, std::string_view text);

// Empties the file, making it when missing. The failure sentence, or empty.
std::string emptyDocumentFile(const std::filesystem::path& path);

// Why a write to the entry at `path` would be refused (a link, a second name, anything but a
// regular file), as the sentence a refused write gives; empty for a regular file of one name or
// none at all. Opens nothing, so a FIFO does not wait.
std::string writeRefusal(const std::filesystem::path& path);

// Copies `source` (a regular file, through a link too) to `target`, which must not exist yet:
// the copy is made under a hidden temporary name in the same folder and renamed when whole,
// never replacing a file that appeared meanwhile; a partial copy is removed, and so are those
// an interrupted copy left in the folder over an hour ago. The failure sentence, or empty.
std::string copyIntoDocuments(
    const std::filesystem::path& source, const std::filesystem::path& target);

// Gives the file at `target` the content `text`, whole or not at all: written under a hidden
// temporary name in the same folder, made durable and renamed over it, so a reader sees either
// the old content or the new. A link, a second name or anything but a regular file in its place
// is refused, looked at again just before the rename, and the rename replaces the entry itself,
// never what a link put there meanwhile leads to; a file made read-only is not replaced. The new
// file keeps the old one's permissions. The failure sentence, or empty.
std::string replaceDocumentFile(const std::filesystem::path& target, std::string_view text);

} // namespace corvane::platform
