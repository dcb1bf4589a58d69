// Diagnostics for the developer, never shown to the user: they go to the standard error stream.
#pragma once

#include <string_view>

namespace corvane::platform {

void systemLog(std::string_view message);

} // namespace corvane::platform
