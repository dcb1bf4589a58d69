// The new-game choices kept between runs: level, variant and time control per period, under
// "quorixMaxDepth", "quorixRatingType" and "quorixTimeControl" (whole numbers stored as value
// + 1, so a key never written reads as absent). Values read back are checked: a level outside
// 1..14 reads as level 1, a variant that is not one of the seven names as "Chess", and the
// period is cut to 0 to a day.
#pragma once

#include "chess/variant.h"
#include "platform/user_defaults.h"

#include <optional>

namespace corvane::offline {

struct StoredGameChoice {
    // Present only when a level was stored; the variant is read only then.
    std::optional<int> maxDepth;
    std::optional<chess::Variant> variant;
    std::optional<int> timeControl;
};

StoredGameChoice readStoredGameChoice(const platform::UserDefaults& defaults);

void storeGameChoice(
    platform::UserDefaults& defaults, int maxDepth, int timeControl, chess::Variant variant);

} // namespace corvane::offline
