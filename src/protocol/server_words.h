// One word of a server text line by position, counted from 0, in the server's own word cutting
// (every single space separates, the line end is not part of the last word).
#pragma once

#include <cstddef>
#include <string_view>

namespace corvane::protocol {

// Empty when the line has fewer words.
std::string_view wordAt(std::string_view line, std::size_t n);

} // namespace corvane::protocol
