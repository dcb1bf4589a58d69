// Counting and cutting UTF-8 text by characters (code points), so that a limit given in
// characters never leaves half a character behind.
#pragma once

#include <cstddef>
#include <string_view>

namespace corvane::app {

std::size_t characterCount(std::string_view text);

// The longest start of `text` with at most `limit` characters.
std::string_view firstCharacters(std::string_view text, std::size_t limit);

} // namespace corvane::app
