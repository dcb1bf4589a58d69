/*
 * Checks two helpers for shown text: displayText, which keeps valid UTF-8 and converts other bytes
 * as Latin-1, and getTimeOfDay, which writes a twelve-hour stamp with a blank at its end.
 */
#include "protocol/display_text.h"
#include "protocol/time_of_day.h"

#include <gtest/gtest.h>

namespace corvane::protocol {
namespace {

    TEST(DisplayText, Utf8KeptLatin1Converted)
    {
        struct Row {
            const char* name;
            std::string bytes;
            std::string expected;
        };
        // In the last three rows the bytes look like UTF-8 but are not valid, so each is converted
        // by itself: "\xc0\xaf" becomes the two characters U+00C0 and U+00AF.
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

    TEST(TimeOfDay, TwelveHourStamp)
    {
        struct Row {
            int h, m, s;
            const char* expected;
        };
        // Hour 0 and hour 12 both read 12, and 14 reads 2. The hour is not padded, minutes and
        // seconds are.
        for (const Row& r : std::vector<Row> { { 14, 5, 9, "2:05:09 " }, { 0, 7, 3, "12:07:03 " },
                 { 12, 30, 0, "12:30:00 " }, { 9, 0, 59, "9:00:59 " } }) {
            std::tm t {};
            t.tm_hour = r.h;
            t.tm_min = r.m;
            t.tm_sec = r.s;
            EXPECT_EQ(getTimeOfDay(t), r.expected);
        }
    }

} // namespace
} // namespace corvane::protocol
