/*
 * Writes a diagnostic to standard error as one line; the explicit length prints a view that has no
 * terminating null.
 */
#include "platform/system_log.h"

#include <cstdio>

namespace corvane::platform {

void systemLog(std::string_view message)
{
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace corvane::platform
