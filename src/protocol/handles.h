// What the server accepts as a player's handle (letters, digits and "-", 1 to 17 characters) and
// as a game number (1 to 9 digits). Text from chat and lists goes into a command only after
// passing one of these checks.
#pragma once

#include <string_view>

namespace corvane::protocol {

bool isHandle(std::string_view text);
bool isGameNumber(std::string_view text);

} // namespace corvane::protocol
