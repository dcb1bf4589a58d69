// Numbers the server and the stores carry as text (ratings, minutes, seconds, indexes) are read
// as their leading decimal integer: blanks, an optional sign, then digits. A text without one
// counts as 0, and a value beyond the 32-bit range saturates at its end.
#pragma once

#include <string_view>

namespace corvane::platform {

int leadingInt(std::string_view text);

} // namespace corvane::platform
