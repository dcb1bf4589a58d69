#include "app/chat_type.h"

#include <climits>

namespace corvane::app {

int chatTypeNumber(std::string_view type)
{
    std::size_t at = 0;
    while (at < type.size() && (type[at] == ' ' || type[at] == '\t' || type[at] == '\n'))
        ++at;
    bool negative = false;
    if (at < type.size() && (type[at] == '+' || type[at] == '-')) {
        negative = type[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < type.size() && type[at] >= '0' && type[at] <= '9'; ++at) {
        value = value * 10 + (type[at] - '0');
        // Saturate early so that a long run of digits cannot overflow.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace corvane::app
