/*
 * Checks that getTimeOfDay() gives a 12-hour stamp ending in a space.
 */
#include "protocol/time_of_day.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane::protocol {
namespace {

    TEST(TimeOfDay, TwelveHourStamp)
    {
        struct Row {
            int h, m, s;
            const char* expected;
        };
        // Hour 0 prints as 12 and 14 as 2; the hour has no leading zero, but minutes and seconds
        // do.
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
