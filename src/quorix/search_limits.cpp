// Level table of the engine and the limits of fixed-depth, timed and open-ended searches.
#include "quorix/search_limits.h"

#include <algorithm>

namespace corvane::quorix {

// Turns a level, or a caller's direct demand, into the limits one search obeys. searchLimitsFor
// chooses by level and clock first, then giveaway overwrites part of the result; the three
// factories ignore levels and start from the struct's defaults.
SearchLimits searchLimitsFor(Variant variant, const LevelRequest& r)
{
    SearchLimits limits;
    if (r.level <= r.maxDifficulties) {
        limits.moveBudget = 300;
        if (variant == Variant::chess) {
            if (r.level <= 2 && r.engineFarAhead) {
                limits.depthLimit = 3;
                limits.checkExtendMode = 0;
            } else if (r.level <= 4) {
                limits.depthLimit = r.level <= 2 ? 2 : 3;
                limits.checkExtendMode = r.level % 2 == 0 ? 1 : 0;
            } else {
                limits.depthLimit = r.level - 1;
                limits.checkExtendMode = 1;
            }
        } else {
            limits.depthLimit = r.level + 1;
            limits.checkExtendMode = 1;
        }
    } else {
        limits.depthLimit = 25;
        limits.checkExtendMode = 0;
        int divisor = r.timeControlMoves + 1;
        // Seconds become hundredths, shared over one move more than the period holds: 60 s for 40
        // moves gives 6000 / 41 = 146. The cast comes first so that the product is formed in 64
        // bits.
        limits.moveBudget
            = divisor == 0 ? 0 : static_cast<std::int64_t>(r.timeControl) * 100 / divisor;
    }
    if (variant == Variant::giveaway) {
        static constexpr int kLowLevelPlyLimits[4] = { 0, 9, 14, 19 };
        if (r.level >= 1 && r.level <= 3) {
            limits.depthLimit = 3;
            limits.forcedMovePlyLimit = kLowLevelPlyLimits[r.level];
        } else if (r.level >= 4 && r.level <= r.maxDifficulties - 1) {
            limits.depthLimit = r.level - 1;
            limits.forcedMovePlyLimit = 25;
        } else {
            // The top untimed level and timed games keep the depth limit set above.
            limits.forcedMovePlyLimit = 30;
        }
    }
    return limits;
}

SearchLimits SearchLimits::toDepth(int plies)
{
    SearchLimits limits;
    // Iterations stay below depthLimit, hence the + 1: 6 plies give 7, and 0 or less gives 2.
    limits.depthLimit = std::clamp(plies, 1, kMaxDepthLimit - 1) + 1;
    limits.infinite = true;
    return limits;
}

SearchLimits SearchLimits::withBudgetMs(std::int64_t ms)
{
    SearchLimits limits;
    limits.depthLimit = kMaxDepthLimit;
    limits.checkExtendMode = 0;
    // Milliseconds to hundredths, rounded down: 1234 gives 123.
    limits.moveBudget = std::max<std::int64_t>(ms, 0) / 10;
    return limits;
}

SearchLimits SearchLimits::untilStopped()
{
    SearchLimits limits;
    limits.depthLimit = kMaxDepthLimit;
    limits.checkExtendMode = 0;
    limits.infinite = true;
    return limits;
}

} // namespace corvane::quorix
