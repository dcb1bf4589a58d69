// libFuzzer target: FEN text. A text that is read writes back as a FEN that reads to a position
// written the same way.
#include "rules/position_fen.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto variant : { corvane::chess::Variant::Chess, corvane::chess::Variant::Crazyhouse,
             corvane::chess::Variant::ThreeChecks }) {
        const auto position = corvane::rules::readFen(text, variant);
        if (!position)
            continue;
        const auto again = corvane::rules::readFen(corvane::rules::fenText(*position), variant);
        if (!again || corvane::rules::fenText(*again) != corvane::rules::fenText(*position))
            std::abort();
    }
    return 0;
}
