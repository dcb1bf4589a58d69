// Words of a server text line: the line cut at single spaces, counted from 0. Several readers
// pick one word by position ("Statistics for NAME", "<b1> game 6 ...", challenge notices).
#pragma once

#include <string_view>

namespace corvane::protocol {

// The word after the n-th space (n = 0 gives the first word), up to the next space or the end;
// empty when the line has fewer spaces.
std::string_view wordAt(std::string_view line, int n);

} // namespace corvane::protocol
