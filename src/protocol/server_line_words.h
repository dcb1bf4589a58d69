// The words of a server text line ("<12>" and "<b1>" lines): the line without its line end, cut at
// every single space, so two spaces in a row give an empty word just as the server's field
// positions count them.
#pragma once

#include <string_view>
#include <vector>

namespace corvane::protocol {

std::vector<std::string_view> serverLineWords(std::string_view line);

} // namespace corvane::protocol
