// The level table: iterations, check extension, budgets and forced-move ply limits.
#include "quorix/search_limits.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    // A row pairs a variant and a request with the four limits that searchLimitsFor must derive
    // from them. A request written as { 1 } sets the first field alone and leaves the rest at
    // their defaults.
    struct LimitRow {
        const char* name;
        Variant variant;
        LevelRequest request;
        int depthLimit;
        int checkExtendMode;
        std::int64_t moveBudget;
        int forcedMovePlyLimit;
    };

    // The timed rows pin the budget arithmetic: 731 is 30000 / 41 rounded down, with 41 being 40 +
    // 1. For -1 the same sum gives a divisor of 0, and the budget must then be 0. The far-ahead
    // rows carry the same extra values, which lift level 1 from depth 2 to 3 but leave level 3 at
    // 3.
    const LimitRow kRows[] = {
        { "chess_level_1", Variant::chess, { 1 }, 2, 0, 300, 30 },
        { "chess_level_2", Variant::chess, { 2 }, 2, 1, 300, 30 },
        { "chess_level_3", Variant::chess, { 3 }, 3, 0, 300, 30 },
        { "chess_level_4", Variant::chess, { 4 }, 3, 1, 300, 30 },
        { "chess_level_5", Variant::chess, { 5 }, 4, 1, 300, 30 },
        { "chess_level_7", Variant::chess, { 7 }, 6, 1, 300, 30 },
        { "chess_level_1_far_ahead", Variant::chess, { 1, 7, 60, 40, true }, 3, 0, 300, 30 },
        { "chess_level_3_far_ahead_unchanged", Variant::chess, { 3, 7, 60, 40, true }, 3, 0, 300,
            30 },
        { "crazyhouse_level_4", Variant::crazyhouse, { 4 }, 5, 1, 300, 30 },
        { "atomic_level_1", Variant::atomic, { 1 }, 2, 1, 300, 30 },
        { "losers_level_6", Variant::losers, { 6 }, 7, 1, 300, 30 },
        { "giveaway_level_1", Variant::giveaway, { 1 }, 3, 1, 300, 9 },
        { "giveaway_level_2", Variant::giveaway, { 2 }, 3, 1, 300, 14 },
        { "giveaway_level_3", Variant::giveaway, { 3 }, 3, 1, 300, 19 },
        { "giveaway_level_5", Variant::giveaway, { 5 }, 4, 1, 300, 25 },
        { "giveaway_level_7", Variant::giveaway, { 7 }, 8, 1, 300, 30 },
        { "timed_300_for_40", Variant::chess, { 8, 7, 300, 40 }, 25, 0, 731, 30 },
        { "timed_zero_divisor", Variant::chess, { 9, 7, 300, -1 }, 25, 0, 0, 30 },
    };

    class Limits : public ::testing::TestWithParam<LimitRow> { };

    TEST_P(Limits, FollowTheLevelTable)
    {
        const LimitRow& row = GetParam();
        SearchLimits limits = searchLimitsFor(row.variant, row.request);
        EXPECT_EQ(limits.depthLimit, row.depthLimit);
        EXPECT_EQ(limits.checkExtendMode, row.checkExtendMode);
        EXPECT_EQ(limits.moveBudget, row.moveBudget);
        EXPECT_EQ(limits.forcedMovePlyLimit, row.forcedMovePlyLimit);
    }

    // The row name becomes part of the test name, so it must be unique and hold just letters,
    // digits and underscores.
    INSTANTIATE_TEST_SUITE_P(Levels, Limits, ::testing::ValuesIn(kRows),
        [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvane::quorix
