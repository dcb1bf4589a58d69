/*
 * Cuts a line into views that are valid only while the caller's text lives.
 */
#include "protocol/server_line_words.h"

namespace corvane::protocol {

std::vector<std::string_view> serverLineWords(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t space; (space = line.find(' ', start)) != std::string_view::npos;
         start = space + 1)
        words.push_back(line.substr(start, space - start));
    // Runs even for an empty line, which gives one empty word and not an empty list.
    words.push_back(line.substr(start));
    return words;
}

} // namespace corvane::protocol
