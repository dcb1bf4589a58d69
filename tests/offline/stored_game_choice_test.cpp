/*
 * Checks how the level, variant and time control of the last offline game are kept in user
 * defaults and read back. Both numbers are stored one higher than their value, so a stored 0 can
 * mean absent while a time control of 0 is still a real choice. Each test uses its own in-memory
 * store.
 */
#include "offline/stored_game_choice.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    TEST(StoredGameChoice, NothingStoredReadsAsAbsent)
    {
        platform::MemoryUserDefaults defaults;
        const StoredGameChoice choice = readStoredGameChoice(defaults);
        EXPECT_FALSE(choice.maxDepth);
        EXPECT_FALSE(choice.variant);
        EXPECT_FALSE(choice.timeControl);
    }

    // Looks at the raw keys as well as the values read back, because a matching error in writing
    // and reading would cancel out: level 9 must be stored as 10, and 300 seconds as 301.
    TEST(StoredGameChoice, RoundTrip)
    {
        platform::MemoryUserDefaults defaults;
        storeGameChoice(defaults, 9, 300, chess::Variant::ThreeChecks);
        EXPECT_EQ(defaults.integer("quorixMaxDepth"), 10);
        EXPECT_EQ(defaults.integer("quorixTimeControl"), 301);
        EXPECT_EQ(defaults.value("quorixRatingType"), "Three Checks");
        const StoredGameChoice choice = readStoredGameChoice(defaults);
        EXPECT_EQ(choice.maxDepth, 9);
        EXPECT_EQ(choice.variant, chess::Variant::ThreeChecks);
        EXPECT_EQ(choice.timeControl, 300);
    }

    TEST(StoredGameChoice, ValuesOutsideTheirRangeReadAsTheDefaults)
    {
        struct Row {
            const char* name;
            const char* depth;
            const char* variant;
            const char* period;
            std::optional<int> maxDepth;
            std::optional<chess::Variant> expectedVariant;
            std::optional<int> timeControl;
        };
        // A stored 100 means level 99, which is out of range and becomes 1, while 99999999 seconds
        // is cut to 86400. An unknown or missing variant becomes Chess, but only when a level is
        // stored; without one the variant stays absent.
        const Row rows[] = {
            { "level 0 reads as level 1", "1", "Chess", "61", 1, chess::Variant::Chess, 60 },
            { "level 99 reads as level 1", "100", "Atomic", "1", 1, chess::Variant::Atomic, 0 },
            { "level 14 stays", "15", "Giveaway", "1", 14, chess::Variant::Giveaway, 0 },
            { "unknown variant", "3", "Bughouse", "0", 2, chess::Variant::Chess, std::nullopt },
            { "missing variant", "3", nullptr, "-5", 2, chess::Variant::Chess, std::nullopt },
            { "variant ignored without level", "0", "Atomic", "99999999", std::nullopt,
                std::nullopt, 86400 },
            { "text in an integer key", "x", "Atomic", "y", std::nullopt, std::nullopt,
                std::nullopt },
        };
        for (const Row& row : rows) {
            platform::MemoryUserDefaults defaults;
            defaults.setValue("quorixMaxDepth", row.depth);
            // A null variant leaves the key unset, which is a different case from an unknown name.
            if (row.variant)
                defaults.setValue("quorixRatingType", row.variant);
            defaults.setValue("quorixTimeControl", row.period);
            const StoredGameChoice choice = readStoredGameChoice(defaults);
            EXPECT_EQ(choice.maxDepth, row.maxDepth) << row.name;
            EXPECT_EQ(choice.variant, row.expectedVariant) << row.name;
            EXPECT_EQ(choice.timeControl, row.timeControl) << row.name;
        }
    }

} // namespace
} // namespace corvane::offline
