// Copies a file the user opened with the program (a PGN file, usually) into the documents
// folder under a free, visible name ending in ".pgn": the name without its ".pgn" extension (in
// any case; a name with another extension or none keeps it whole), without control characters
// and leading dots, and "imported" when nothing is left; when that is taken, the name followed
// by "-1" up to "-98". Names are otherwise taken byte for byte, whatever their encoding. A
// symbolic link is copied as the regular file it points to; the copy is made new, never through
// a link. A name that becomes longer than the folder takes is refused, never shortened. The
// copy is made under a temporary name and renamed when whole, so an interrupted import leaves no
// part under the final name. The user's file stays where it was. When no name is free or the
// copy fails, nothing is left behind in the documents folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace corvane::shell {

enum class FileImportError {
    NotAFile, // the source is missing or not a regular file
    NoFreeName, // the name and all its numbered forms are taken
    NameTooLong, // the free name, ".pgn" added, is longer than the folder takes
    CopyFailed,
};

struct FileImportFailure {
    FileImportError error;
    // The source for NotAFile, the name for NoFreeName and NameTooLong, the sentence for the user
    // for CopyFailed.
    std::string detail;
};

// The first free target for `source` in `documents`, or nothing when all are taken.
std::optional<std::filesystem::path> freeImportName(
    const std::filesystem::path& documents, const std::filesystem::path& source);

// The path of the copy, or why there is none.
std::variant<std::filesystem::path, FileImportFailure> importFile(
    const std::filesystem::path& source, const std::filesystem::path& documents);

} // namespace corvane::shell
