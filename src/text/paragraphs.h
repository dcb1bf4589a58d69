// Text written with line breaks at a fixed width, made to wrap where its reader's window does: the
// lines of each paragraph joined by single spaces, the paragraphs (parted by blank lines) kept
// apart by one blank line. Carriage returns count as blanks.
#pragma once

#include <string>
#include <string_view>

namespace corvane::text {

std::string joinedParagraphLines(std::string_view text);

} // namespace corvane::text
