/*
 * Formats a given time as a chat stamp and, separately, reads the current local time.
 */
#include "protocol/time_of_day.h"

#include <cstdio>

namespace corvane::protocol {

std::string getTimeOfDay(const std::tm& localTime)
{
    int hour = localTime.tm_hour % 12;
    if (hour == 0)
        hour = 12;
    char text[16];
    // The remainders keep each field short enough for the buffer; % 61 lets a leap second's 60
    // through.
    std::snprintf(
        text, sizeof text, "%d:%02d:%02d ", hour, localTime.tm_min % 60, localTime.tm_sec % 61);
    return text;
}

std::tm localTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return local;
}

} // namespace corvane::protocol
