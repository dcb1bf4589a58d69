/*
 * Cuts the whole line again on each call; the word returned views the caller's text.
 */
#include "protocol/server_words.h"

#include "protocol/server_line_words.h"

namespace corvane::protocol {

std::string_view wordAt(std::string_view line, std::size_t n)
{
    const auto words = serverLineWords(line);
    return n < words.size() ? words[n] : std::string_view();
}

} // namespace corvane::protocol
