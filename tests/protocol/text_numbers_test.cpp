/*
 * Checks by table that a number at the start of a text is read, what follows it is ignored, and
 * text without one gives 0.
 */
#include "protocol/text_numbers.h"

#include <gtest/gtest.h>

namespace corvane::protocol {
namespace {

    TEST(TextNumbers, LeadingNumbersOrZero)
    {
        // Values out of range stop at the int32_t limits. The lowest is written as a subtraction
        // because 2147483648 does not fit in int32_t.
        const std::pair<const char*, int32_t> integers[] { { "23", 23 }, { "  -7x", -7 },
            { "+4", 4 }, { "", 0 }, { "abc", 0 }, { "-", 0 }, { "12.9", 12 },
            { "99999999999", 2147483647 }, { "-99999999999", -2147483647 - 1 } };
        for (const auto& [text, value] : integers)
            EXPECT_EQ(leadingInteger(text), value) << text;

        const std::pair<const char*, double> decimals[] { { "59000", 59000 }, { " 1.5s", 1.5 },
            { "-0.25", -0.25 }, { ".5", 0.5 }, { "x1", 0 }, { "", 0 }, { "7.", 7 } };
        for (const auto& [text, value] : decimals)
            EXPECT_EQ(leadingDecimal(text), value) << text;
    }

} // namespace
} // namespace corvane::protocol
