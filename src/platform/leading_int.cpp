/*
 * Steps over blanks and a sign, gathers digits up to the first other character and clamps only at
 * the end, so "15 min" gives 15 and "abc" gives 0.
 */
#include "platform/leading_int.h"

#include <cstdint>
#include <limits>

namespace corvane::platform {

int leadingInt(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Accumulate past the 32-bit range in 64 bits and stop once saturated, so no digit count
    // can overflow.
    constexpr std::int64_t limit = std::int64_t { std::numeric_limits<int>::max() } + 1;
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Once saturated, further digits are stepped over: 99999999999 stays at 9999999999, far
        // inside 64 bits, and is clamped below.
        if (value < limit)
            value = value * 10 + (text[at] - '0');
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace corvane::platform
