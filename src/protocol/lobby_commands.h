// The commands of the server-content panels: joining a tournament and asking its director bot
// for its links, observing or examining an announced game, asking for a library list. Texts the
// server gave are checked against the shape of their command and rebuilt from their words; a text
// that is not one printable line of that shape gives no command at all.
#pragma once

#include "protocol/handles.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::protocol {

// The line that joins a tournament: "multi " and the server's join command, a command word of
// letters followed by at most eight plain words (letters, digits and "-_.#%+"), in at most 200
// bytes. A command that already starts with "multi " keeps one "multi ".
std::optional<std::string> tournamentJoinLine(std::string_view joinCommand);

// "multi tell BOT bot_info2", asking a tournament's director bot for its web links.
std::optional<std::string> botLinksRequest(std::string_view bot);

// "observe GAME" for an announced top game or broadcast: a game number or a player's handle.
std::optional<std::string> eventWatchLine(std::string_view watch);

// "examine ..." for an announced game to examine: one or two words, each a handle or a game
// number, which may carry a leading "#", "%" or "-".
std::optional<std::string> eventJoinLine(std::string_view join);

// "liblist NAME" (or "liblist NAME NUMBER") for an announced library: the request the Board tab
// opens as a game list. The command word, which the server may write in any letter case, comes
// back in lower case, so the Board tab knows it for a library request.
std::optional<std::string> libraryRequest(std::string_view text);

} // namespace corvane::protocol
