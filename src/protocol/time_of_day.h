// The stamp put in front of chat lines: the hour on a 12-hour clock without a leading zero (0 and
// 12 both shown as 12), two-digit minutes and seconds, and one space: "2:05:09 ".
#pragma once

#include <ctime>
#include <string>

namespace corvane::protocol {

std::string getTimeOfDay(const std::tm& localTime);

// The local time now.
std::tm localTimeNow();

} // namespace corvane::protocol
