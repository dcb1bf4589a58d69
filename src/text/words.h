// The words of a server text line ("<12>" and "<b1>" lines, plain lines): the line without its
// line end, cut at every single space, so two spaces in a row give an empty word just as the
// server's field positions count them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace corvane::text {

std::vector<std::string_view> spaceSeparatedWords(std::string_view line);

// Word `n`, counted from 0; empty when the line has fewer words.
std::string_view wordAt(std::string_view line, std::size_t n);

} // namespace corvane::text
