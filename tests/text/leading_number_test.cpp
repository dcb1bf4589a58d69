/*
 * Pins down how a number is read from the front of a text: leading blanks and a sign are accepted,
 * reading stops at the first character that does not fit, and text without a number gives 0.
 */
#include "text/leading_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvane::text {
namespace {

    TEST(LeadingNumber, ReadsTheLeadingDecimalIntegerOrZero)
    {
        struct Case {
            const char* name;
            const char* text;
            int expected;
        };
        // "12.5 min" stops at the point and gives 12. Values outside int are clamped, not wrapped:
        // 99999999999 gives 2147483647.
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
            { "just past the range", "99999999999", 2147483647 },
            { "just below the range", "-99999999999", -2147483647 - 1 },
        };
        for (const auto& c : cases)
            EXPECT_EQ(leadingInt(c.text), c.expected) << c.name;
    }

    TEST(LeadingNumber, ReadsTheLeadingDecimalOrZero)
    {
        // These values have exact binary forms, so comparing doubles with EXPECT_EQ is sound.
        const std::pair<const char*, double> decimals[] { { "59000", 59000 }, { " 1.5s", 1.5 },
            { "-0.25", -0.25 }, { ".5", 0.5 }, { "x1", 0 }, { "", 0 }, { "7.", 7 } };
        for (const auto& [text, value] : decimals)
            EXPECT_EQ(leadingDecimal(text), value) << text;
    }

} // namespace
} // namespace corvane::text
