// The date a PGN tag gives a game made here: today's local date as "yyyy.MM.dd", the form of
// the Date tag.
#pragma once

#include <string>

namespace corvane::platform {

std::string todayPgnDate();

} // namespace corvane::platform
