/*
 * Formats the context clock's time, or local time without a clock.
 */
#include "protocol/parser_context.h"

#include "protocol/time_of_day.h"

namespace corvane::protocol {

std::string ParserContext::stamp() const
{
    return getTimeOfDay(clock ? clock() : localTimeNow());
}

} // namespace corvane::protocol
