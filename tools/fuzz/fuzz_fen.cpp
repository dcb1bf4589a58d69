// libFuzzer target: FEN text. A text that is read, in any variant and at any reading, writes back
// as a FEN that the same reading takes and writes the same way.
#include "rules/position_fen.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const chess::VariantInfo& info : chess::kVariants) {
        for (const auto reading : { rules::FenReading::anyFields, rules::FenReading::variantFields,
                 rules::FenReading::playableMen, rules::FenReading::gameMen }) {
            const auto position = rules::readFen(text, info.variant, reading);
            if (!position)
                continue;
            const std::string written = rules::fenText(*position);
            const auto again = rules::readFen(written, info.variant, reading);
            if (!again || rules::fenText(*again) != written)
                std::abort();
        }
    }
    return 0;
}
