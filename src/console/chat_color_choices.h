// The rows of the chat colour table and what choosing a colour for one does. The rows are the
// seven fixed chat types, then every channel that occurs in the chat log, newest first, once
// each. A chosen colour goes into the manager's slot of that row and is stored at once.
#pragma once

#include "platform/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {
class ChatLog;
}

namespace corvane::console {

class ChatColors;

std::vector<std::string> chatColorChoices(const session::ChatLog& log);

// The manager's colour slot of a row: the channel's number, or the slot of a named type; none
// for a row that names no slot.
std::optional<int> colorSlotFor(std::string_view choice);

// Stores a chosen colour for a row: reloads the stored slots, sets the row's slot, saves.
// Opaque black means "no colour chosen", so it brings the default back.
void storeChosenColor(
    console::ChatColors& manager, std::string_view choice, const platform::Color& color);

} // namespace corvane::console
