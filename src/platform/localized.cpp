/*
 * Keeps one process-wide lookup function, which localized() consults afresh on each call.
 */
#include "platform/localized.h"

namespace corvane::platform {

namespace {
    std::function<std::string(std::string_view)>& lookupFunction()
    {
        // Built on first use, so even a static initialiser elsewhere finds it constructed.
        static std::function<std::string(std::string_view)> lookup;
        return lookup;
    }
} // namespace

std::string localized(std::string_view english)
{
    const auto& lookup = lookupFunction();
    return lookup ? lookup(english) : std::string(english);
}

void setLocalizedLookup(std::function<std::string(std::string_view)> lookup)
{
    lookupFunction() = std::move(lookup);
}

} // namespace corvane::platform
