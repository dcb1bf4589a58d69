// libFuzzer target: FEN text handed to the engine. A text the engine takes, in any variant, has
// every move of the side to move made and unmade by the engine's own make and unmake with the
// consistency check: the key each make updates equals the key computed afresh, and each unmake
// gives back the position it was handed.
#include "quorix/fen_position.h"
#include "quorix/perft.h"
#include "quorix/rules_adapter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const chess::VariantInfo& info : chess::kVariants) {
        const quorix::Variant variant = quorix::engineVariant(info.variant);
        quorix::Position pos;
        if (!quorix::loadFenPosition(pos, text, variant))
            continue;
        if (!quorix::perft(pos, variant, 1, true).inconsistency.empty())
            std::abort();
    }
    return 0;
}
