// libFuzzer target: FEN text. A text that is read writes back as a FEN that reads to the same
// position.
#include "chess/fen.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto position = corvane::chess::parseFen(text);
    if (!position)
        return 0;
    const auto again = corvane::chess::parseFen(corvane::chess::fenText(*position));
    if (!again || again->board != position->board || again->whiteToMove != position->whiteToMove
        || again->castling != position->castling || again->enPassant != position->enPassant)
        std::abort();
    return 0;
}
