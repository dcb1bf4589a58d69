// The shape of every line that goes to the server: text after its first line break is dropped,
// a tab becomes a blank and the other control characters are removed, at most kMaxLineBytes bytes
// are kept (never cutting a UTF-8 character) and "\n" ends it. A secret line (a password) never
// reaches a log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::protocol {

inline constexpr std::size_t kMaxLineBytes = 999;

enum class SendMode { Normal, Secret };

// The exact bytes that go out for `text`, "\n" included.
std::string prepareLine(std::string_view text);

} // namespace corvane::protocol
