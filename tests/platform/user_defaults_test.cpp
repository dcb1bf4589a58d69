/*
 * Checks how MemoryUserDefaults turns stored text into numbers and back, and what it answers for
 * keys that are not there.
 */
#include "platform/user_defaults.h"

#include <gtest/gtest.h>

namespace corvane::platform {
namespace {

    TEST(UserDefaults, IntegerReadsOnlyWholeNumbers)
    {
        struct Row {
            const char* name;
            const char* stored;
            std::optional<long long> expected;
        };
        // The whole text must be a number: "12px" gives nothing rather than 12, and an empty text
        // is not read as 0.
        const Row rows[] = {
            { "plain", "12", 12 },
            { "negative", "-3", -3 },
            { "trailing text", "12px", std::nullopt },
            { "empty", "", std::nullopt },
        };
        for (const auto& row : rows) {
            MemoryUserDefaults defaults;
            defaults.setValue("key", row.stored);
            EXPECT_EQ(defaults.integer("key"), row.expected) << row.name;
        }
    }

    TEST(UserDefaults, MissingAndRemovedKeysReadAsNothing)
    {
        MemoryUserDefaults defaults;
        EXPECT_EQ(defaults.value("absent"), std::nullopt);
        // An integer is stored as its decimal text, so value reads "14" back where integer would
        // read 14.
        defaults.setInteger("fontSize", 14);
        EXPECT_EQ(defaults.value("fontSize"), "14");
        defaults.removeValue("fontSize");
        EXPECT_EQ(defaults.integer("fontSize"), std::nullopt);
    }

} // namespace
} // namespace corvane::platform
