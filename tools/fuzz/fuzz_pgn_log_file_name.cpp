// libFuzzer target: the PGN log's file name for a game, from any handle and any datagram. The
// name is one plain file name in the documents folder: no path separator, no "..", no control
// character, and it ends in ".pgn".
#include "protocol/pgn_log.h"
#include "protocol/tokenizer.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string_view whoAmI = input.substr(0, cut);
    const std::string frame(
        cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1));
    corvane::protocol::Datagram datagram;
    if (corvane::protocol::tokenizeDatagram(frame, datagram) != corvane::protocol::TokenStatus::Ok)
        return 0;
    const auto entry = corvane::protocol::pgnLogEntry(datagram, whoAmI, size % 2 == 0);
    const std::string& name = entry.fileName;
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos
        || name.size() < 4 || name.compare(name.size() - 4, 4, ".pgn") != 0)
        std::abort();
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            std::abort();
    }
    return 0;
}
