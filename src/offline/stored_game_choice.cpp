/*
 * Reads the last new-game choices from the user defaults and writes them back. Reading checks each
 * number as a wide integer before narrowing it to int, and replaces an unusable value with a valid
 * choice instead of reporting an error.
 */
#include "offline/stored_game_choice.h"

#include <algorithm>

namespace corvane::offline {

namespace {

    constexpr std::string_view kMaxDepth = "quorixMaxDepth";
    constexpr std::string_view kRatingType = "quorixRatingType";
    constexpr std::string_view kTimeControl = "quorixTimeControl";
    constexpr long long kLongestPeriod = 24 * 60 * 60;
    constexpr int kDefaultLevel = 1;

} // namespace

StoredGameChoice readStoredGameChoice(const platform::UserDefaults& defaults)
{
    StoredGameChoice choice;
    const long long depth = defaults.integer(kMaxDepth).value_or(0);
    if (depth >= 1) {
        // A level outside 1..14 was not written by this program: the default level instead.
        const long long level = depth - 1;
        // Stored 8 gives level 7; stored 16 gives 15, which is out of range, so level 1.
        choice.maxDepth = level >= 1 && level <= 14 ? static_cast<int>(level) : kDefaultLevel;
        const auto name = defaults.value(kRatingType);
        choice.variant = chess::variantNamed(name.value_or("")).value_or(chess::Variant::Chess);
    }
    const long long period = defaults.integer(kTimeControl).value_or(0);
    // Stored 301 gives 300 and 1 gives 0, while 90001 is cut to 86400; an absent, zero or negative
    // value leaves the time control unset.
    if (period >= 1)
        choice.timeControl = static_cast<int>(std::min(period - 1, kLongestPeriod));
    return choice;
}

void storeGameChoice(
    platform::UserDefaults& defaults, int maxDepth, int timeControl, chess::Variant variant)
{
    defaults.setInteger(kMaxDepth, maxDepth + 1);
    defaults.setInteger(kTimeControl, timeControl + 1);
    defaults.setValue(kRatingType, chess::variantName(variant));
    defaults.synchronize();
}

} // namespace corvane::offline
