// The text colour of a chat type as consoles and the colour table show it: the colour the user
// chose (kept by consoleManagement) when there is one, else the built-in default of the type.
// Finger blocks are coloured as server text.
#pragma once

#include "platform/color.h"

#include <string_view>

namespace corvane::app {
class consoleManagement;
}

namespace corvane::console {

// The built-in colour of each chat type and of ten channels; every other type is orange.
platform::Color defaultChatColors(std::string_view type);

// The chosen colour, else the default; `manager` may be null.
platform::Color getColor(const app::consoleManagement* manager, std::string_view type);

} // namespace corvane::console
