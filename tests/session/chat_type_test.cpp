/*
 * Checks how a number is read from the front of a chat type: leading blanks and a sign are
 * accepted, reading stops at the first other character, text without a number gives 0, and values
 * too large or small end at the int limits.
 */
#include "session/chat_type.h"

#include <gtest/gtest.h>

#include <climits>

namespace corvane::session {
namespace {

    TEST(ChatType, LeadingNumber)
    {
        struct Row {
            const char* type;
            int expected;
        };
        const Row rows[] = {
            { "250", 250 },
            { "7abc", 7 },
            { "shout", 0 },
            { "", 0 },
            { " 12", 12 },
            { "-5", -5 },
            { "99999999999999999999", INT_MAX },
            { "-99999999999999999999", INT_MIN },
        };
        for (const auto& row : rows)
            EXPECT_EQ(chatTypeNumber(row.type), row.expected) << row.type;
    }

} // namespace
} // namespace corvane::session
