// Text from other people as the screens show it: characters that would act instead of being read
// are replaced by visible stand-ins. Control characters other than tab and line feed become
// their control pictures (NUL shows as U+2400, DEL as U+2421); the C1 controls (U+0080 to
// U+009F, which Latin-1 server bytes turn into), the bidirectional embeddings, overrides and
// isolates (U+202A to U+202E, U+2066 to U+2069), the line and paragraph separators and the
// noncharacters (U+FDD0 to U+FDEF, and the last two code points of every plane, such as U+FFFE)
// become U+FFFD. So a row can be neither cut short nor made to read in another order, and
// nothing in it goes unseen.
#pragma once

#include <string>
#include <string_view>

namespace corvane::text {

// `utf8` must be valid UTF-8 (as the parser's display text is); text without any such character
// comes back unchanged.
std::string visibleText(std::string_view utf8);

// The same for text shown on one line (a name, a list row, a player line): tab, line feed and
// carriage return become their control pictures too.
std::string oneLineText(std::string_view utf8);

// A line that must stay readable (a list row, a name a reader speaks), however long the text it
// comes from: its first `characters` characters as oneLineText shows them, and "…" after them
// when the text had more.
std::string shortLineText(std::string_view utf8, std::size_t characters);

} // namespace corvane::text
