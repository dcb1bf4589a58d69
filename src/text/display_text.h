// Server bytes as text for the screens: valid UTF-8 stays as it is, anything else is read as
// Latin-1, so a byte of 0x80 or above never costs a line.
#pragma once

#include <string>
#include <string_view>

namespace corvane::text {

bool isValidUtf8(std::string_view bytes);

// `bytes` itself when it is valid UTF-8; otherwise its Latin-1 reading, built in `scratch`.
std::string_view displayText(std::string_view bytes, std::string& scratch);

} // namespace corvane::text
