// The PGN log of finished games: datagram 86 carries one game's PGN, one line per field, and is
// appended in one write, with CRLF line ends, to a file in the documents folder chosen by who
// played: the member's own file, the guest file, the training-bot file, or the file of every
// other game. A guest's handle is replaced, as a whole word, by an anonymous name. A movetext
// line longer than PGN's 79 columns is broken at its blanks, never inside a ";" comment, which
// runs to the line's end; the server's moves, with their check marks, are written as it sent
// them. A log that cannot be written (a link or a folder in
// its place, a read-only folder) is not written, and the main console says what failed and where.
#pragma once

#include "protocol/dispatcher.h"
#include "protocol/parser_context.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane::protocol {

struct PgnLogEntry {
    std::string fileName;
    std::string text;
};

// The file name and the text to append for a game's PGN lines. Pure.
PgnLogEntry pgnLogEntry(const Datagram& d, std::string_view whoAmI, bool guest);

// A handle made safe as part of a file name: letters, digits, "_" and "-" stay, every other
// byte becomes "_".
std::string safeFileNamePart(std::string_view handle);

// Appends in one write to a regular file, never through a link; the failure sentence for the
// user (also written to the system log), or empty.
std::string appendToFile(const std::filesystem::path& path, std::string_view text);

void registerPgnLogHandler(DatagramDispatcher& dispatcher, ParserContext& context);

} // namespace corvane::protocol
