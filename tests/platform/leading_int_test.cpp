/*
 * Runs a table of texts through leadingInt, which gives the whole number a text starts with.
 */
#include "platform/leading_int.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvane::platform {
namespace {

    TEST(LeadingInt, ReadsTheLeadingDecimalIntegerOrZero)
    {
        struct Case {
            const char* name;
            const char* text;
            int expected;
        };
        // Reading stops at the first character that cannot continue the number, so "12.5 min"
        // gives 12. A text without a leading number gives 0, the same as a real zero, and values
        // beyond int stop at its limits instead of wrapping.
        const Case cases[] = {
            { "plain", "1500", 1500 },
            { "blanks before", "  42", 42 },
            { "trailing text", "12.5 min", 12 },
            { "negative", "-7", -7 },
            { "plus sign", "+3", 3 },
            { "empty", "", 0 },
            { "no digits", "abc", 0 },
            { "sign alone", "-", 0 },
            { "digits after text", "P1500", 0 },
            { "too large saturates", "99999999999999999999", std::numeric_limits<int>::max() },
            { "too small saturates", "-99999999999999999999", std::numeric_limits<int>::min() },
        };
        for (const auto& c : cases)
            EXPECT_EQ(leadingInt(c.text), c.expected) << c.name;
    }

} // namespace
} // namespace corvane::platform
