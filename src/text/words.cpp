/*
 * Splits a line into views of its fields, which hold only while the line's own text does.
 */
#include "text/words.h"

namespace corvane::text {

std::vector<std::string_view> spaceSeparatedWords(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t space; (space = line.find(' ', start)) != std::string_view::npos;
         start = space + 1)
        words.push_back(line.substr(start, space - start));
    // Added even when empty, so an empty line gives one empty word and a space at the end gives
    // one more.
    words.push_back(line.substr(start));
    return words;
}

std::string_view wordAt(std::string_view line, std::size_t n)
{
    const auto words = spaceSeparatedWords(line);
    return n < words.size() ? words[n] : std::string_view();
}

} // namespace corvane::text
