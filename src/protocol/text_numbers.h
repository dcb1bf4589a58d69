// Numbers read from server texts the forgiving way the record's fields need: leading white space
// is skipped, an optional sign is taken, then digits up to the first other character; a text that
// does not start with a number reads as 0. Integers are clamped to the 32-bit range.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::protocol {

int32_t leadingInteger(std::string_view text);

// The same, with an optional fraction after a decimal point.
double leadingDecimal(std::string_view text);

} // namespace corvane::protocol
