// The checks of the log-on form before a member connects, in their order: a name, a password,
// a name shorter than 17 characters (a leading "#" counts) and a password that fits in one line
// to the server (999 bytes). Each failure is a warning text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::connection {

std::optional<std::string> logOnFormWarning(std::string_view name, std::string_view password);

} // namespace corvane::connection
