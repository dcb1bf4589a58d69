/*
 * Takes the text line by line and writes a separator only when another non-blank line follows, so
 * blank lines at either end leave no trace.
 */
#include "text/paragraphs.h"

#include "text/trimmed_text.h"

namespace corvane::text {

std::string joinedParagraphLines(std::string_view text)
{
    std::string joined;
    bool paragraphOpen = false;
    bool blankLineSeen = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // After a last line without a line feed nothing remains, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty()) {
            blankLineSeen = paragraphOpen;
            continue;
        }
        if (paragraphOpen)
            joined += blankLineSeen ? "\n\n" : " ";
        joined += line;
        paragraphOpen = true;
        blankLineSeen = false;
    }
    return joined;
}

} // namespace corvane::text
