/*
 * Finds the parts of a text between blanks by moving the ends of views, so trimming and splitting
 * copy no characters and their results hold only while the caller's text does.
 */
#include "text/trimmed_text.h"

namespace corvane::text {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> blankSeparatedWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        // Blanks at the end of the text lead here with nothing after them, which must not become a
        // word.
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::string singleSpaced(std::string_view text)
{
    std::string spaced;
    for (std::string_view word : blankSeparatedWords(text)) {
        if (!spaced.empty())
            spaced += ' ';
        spaced += word;
    }
    return spaced;
}

} // namespace corvane::text
