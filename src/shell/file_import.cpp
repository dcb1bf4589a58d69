#include "shell/file_import.h"

#include "platform/documents_file.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <unistd.h>

namespace corvane::shell {

namespace {

    constexpr int lastNumberedName = 98;

    std::string lowercased(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    // Counts a dangling link or a folder of that name as taken too: the copy must never replace
    // anything that is already there.
    bool isTaken(const std::filesystem::path& path)
    {
        std::error_code error;
        return std::filesystem::exists(std::filesystem::symlink_status(path, error));
    }

} // namespace

std::optional<std::filesystem::path> freeImportName(
    const std::filesystem::path& documents, const std::filesystem::path& source)
{
    // Every copy is a PGN file the documents folder lists: never hidden, always ".pgn".
    const bool pgn = lowercased(source.extension().string()) == ".pgn";
    std::string name = pgn ? source.stem().string() : source.filename().string();
    // A control character (a line feed, an escape) would show in lists and be read aloud.
    std::erase_if(name, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    name.erase(0, name.find_first_not_of('.'));
    if (name.empty())
        name = "imported";
    const std::string extension = "pgn";

    auto target = documents / (name + "." + extension);
    for (int n = 1; isTaken(target); ++n) {
        if (n > lastNumberedName)
            return std::nullopt;
        target = documents / (name + "-" + std::to_string(n) + "." + extension);
    }
    return target;
}

std::variant<std::filesystem::path, FileImportFailure> importFile(
    const std::filesystem::path& source, const std::filesystem::path& documents)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error))
        return FileImportFailure { FileImportError::NotAFile, source.string() };

    const auto target = freeImportName(documents, source);
    if (!target)
        return FileImportFailure { FileImportError::NoFreeName, source.filename().string() };
    // Shortening would make a name the user never chose, and may make it collide.
    const long longest = ::pathconf(documents.c_str(), _PC_NAME_MAX);
    if (target->filename().string().size() > static_cast<std::size_t>(longest > 0 ? longest : 255))
        return FileImportFailure { FileImportError::NameTooLong, target->filename().string() };

    // The copy is made new, so a file that appeared since the name was chosen is never
    // overwritten; a link as source is followed, so the copy is the file.
    const std::string failure = platform::copyIntoDocuments(source, *target);
    if (!failure.empty())
        return FileImportFailure { FileImportError::CopyFailed, failure };
    return *target;
}

} // namespace corvane::shell
