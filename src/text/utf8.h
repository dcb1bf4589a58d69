// Counting and cutting UTF-8 text by characters (code points) and by bytes, so that a limit never
// leaves half a character behind.
#pragma once

#include <cstddef>
#include <string_view>

namespace corvane::text {

std::size_t characterCount(std::string_view text);

// The longest start of `text` with at most `limit` characters.
std::string_view firstCharacters(std::string_view text, std::size_t limit);

// The longest start of `text` with at most `limit` bytes that does not end inside a character.
std::string_view firstBytes(std::string_view text, std::size_t limit);

} // namespace corvane::text
