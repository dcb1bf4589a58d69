// The commands of the block and report dialogs. The name comes from chat, so it must be a server
// handle (letters, digits and "-", 1 to 17 characters) before it goes into a command; the report
// text is one line, and the whole report command is cut to 400 characters, never inside one.
#pragma once

#include "protocol/handles.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::protocol {

// "multi +censor NAME"; none for a name that is not a handle.
std::optional<std::string> blockCommand(std::string_view name);

// "multi complain NAME TEXT" (the blank stays when TEXT is empty), at most 400 characters;
// none for a name that is not a handle.
std::optional<std::string> reportCommand(std::string_view name, std::string_view text);

} // namespace corvane::protocol
