#include "chess/variant.h"

namespace corvane::chess {

std::string_view variantName(Variant variant)
{
    for (const VariantInfo& info : kVariants) {
        if (info.variant == variant)
            return info.name;
    }
    return kVariants[0].name;
}

std::optional<Variant> variantNamed(std::string_view name)
{
    for (const VariantInfo& info : kVariants) {
        if (info.name == name)
            return info.variant;
    }
    return std::nullopt;
}

} // namespace corvane::chess
