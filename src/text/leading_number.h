// Numbers that the server and the stores carry as text (ratings, minutes, seconds, indexes, clock
// milliseconds) are read by their leading number: blanks, an optional sign, then digits. A text
// without one counts as 0; an integer beyond the 32-bit range saturates at its end.
#pragma once

#include <string_view>

namespace corvane::text {

int leadingInt(std::string_view text);

// The same, with an optional fraction after a decimal point.
double leadingDecimal(std::string_view text);

} // namespace corvane::text
