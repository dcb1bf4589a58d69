/*
 * Formats the local date with zero-padded month and day, as in 2024.03.07: ten characters and a
 * terminator.
 */
#include "platform/pgn_date.h"

#include <ctime>

namespace corvane::platform {

std::string todayPgnDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y.%m.%d", &local);
    return buffer;
}

} // namespace corvane::platform
