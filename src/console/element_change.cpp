#include "console/element_change.h"

#include <algorithm>

namespace corvane::console {

ElementChange elementChange(
    const std::vector<std::string_view>& before, const std::vector<std::string_view>& after)
{
    for (std::size_t removed = 0; removed < before.size(); ++removed) {
        const std::size_t kept = before.size() - removed;
        if (kept > after.size())
            continue;
        // The kept run after its first entry must read the same; its first entry may differ
        // only when another entry confirms the slide.
        const auto keptRest = before.begin() + static_cast<std::ptrdiff_t>(removed) + 1;
        if (!std::equal(keptRest, before.end(), after.begin() + 1))
            continue;
        const bool renamed = before[removed] != after.front();
        if (renamed && kept < 2)
            continue;
        return { removed, after.size() - kept, renamed };
    }
    return { before.size(), after.size(), false };
}

} // namespace corvane::console
