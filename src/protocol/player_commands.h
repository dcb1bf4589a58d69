// The server commands a console's menus send. Their arguments come from text that other people
// wrote (chat lines, game lists), so each command is the client's own verb plus an argument
// checked to be a handle (letters, digits and "-", at most 17 characters) or a game number; when
// the check fails there is no command and the menu item stays disabled.
#pragma once

#include "protocol/handles.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::protocol {

enum class NameVerb { finger, observe, history, liblist };
// "Finger name", "Observe name" (a name or a game number), "History name", "Liblist name".
std::optional<std::string> nameCommand(NameVerb verb, std::string_view name);

// A quoted command touched in a chat line, without its quotes ("observe 12", "finger Name"):
// "observe" or "finger" followed by one checked argument.
std::optional<std::string> quotedCommand(std::string_view command);

enum class GameListVerb { examine, logpgn, libappend };
// A game-list row's type "game_" + list + "_" + player + "_" + index gives the verb and the
// index for a search list, else the verb, the player, a space and the index.
std::optional<std::string> gameListCommand(GameListVerb verb, std::string_view rowType);
// Whether a type names a row (not the header) of a history, stored, library or search list.
bool isGameListRow(std::string_view type);

} // namespace corvane::protocol
