// The server's variant numbers and the names the boards show and test for them ("zhouse",
// "Loser's", ...). The number is compared as exact text, so "023" or " 23" is plain "Wild".
#pragma once

#include <string_view>

namespace corvane::chess {

std::string_view variantNameForWildNumber(std::string_view wildNumber);

} // namespace corvane::chess
