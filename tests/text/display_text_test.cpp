/*
 * Checks that well-formed UTF-8 comes through unchanged and that other bytes are read as Latin-1
 * and turned into UTF-8.
 */
#include "text/display_text.h"

#include <gtest/gtest.h>

namespace corvane::text {
namespace {

    TEST(DisplayText, Utf8KeptLatin1Converted)
    {
        struct Row {
            const char* name;
            std::string bytes;
            std::string expected;
        };
        // Overlong forms and surrogates count as malformed too. A stray 0xc3 becomes c3 83, the
        // UTF-8 form of that Latin-1 character.
        const std::vector<Row> rows = {
            { "ascii", "plain", "plain" },
            { "utf-8", "M\xc3\xbcnchen", "M\xc3\xbcnchen" },
            { "latin-1", "M\xfcnchen", "M\xc3\xbcnchen" },
            { "truncated utf-8", "a\xc3", "a\xc3\x83" },
            { "overlong form", "\xc0\xaf", "\xc3\x80\xc2\xaf" },
            { "surrogate", "\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80" },
        };
        for (const Row& r : rows) {
            std::string scratch;
            EXPECT_EQ(displayText(r.bytes, scratch), r.expected) << r.name;
        }
    }

} // namespace
} // namespace corvane::text
