// A line typed on a command line, as it goes to the server: the send prefix and a blank in front
// (none in "Command" mode and none for a line that begins with "/"), typographic quotes
// straightened, and the line end added. Lines that step through an examined game are not echoed.
#pragma once

#include <string>
#include <string_view>

namespace corvane::app {

// `prefix` is the shown send prefix; the localized "Command" means none.
std::string composeTypedLine(std::string_view text, std::string_view prefix);

// “ „ ” become a straight double quote and ’ an apostrophe; ‘ stays.
std::string straightenQuotes(std::string_view text);

// While examining, an empty line steps forward and is not echoed.
bool echoesTypedLine(std::string_view sentLine, bool examining);

} // namespace corvane::app
