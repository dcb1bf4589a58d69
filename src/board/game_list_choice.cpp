/*
 * Turns a clicked row into an action by reading two parallel lists, commands and listings, at the
 * same index.
 */
#include "board/game_list_choice.h"

#include "protocol/server_commands.h"

namespace corvane::board {

GameListChoice chooseGameListRow(const session::GameList& list, int row)
{
    const auto& commands = list.gameCommands();
    // Negative rows are refused before the index becomes unsigned; with an empty list every row is
    // refused.
    if (row < 0 || static_cast<std::size_t>(row) >= commands.size())
        return {};
    const std::string& command = commands[static_cast<std::size_t>(row)];
    if (command == session::GameList::noCommand)
        return {};
    if (list.gameListings()[static_cast<std::size_t>(row)].starts_with("View "))
        return { GameListChoice::Kind::AskForList, protocol::multi(command), "Trying " + command };
    return { GameListChoice::Kind::Examine, command, {} };
}

} // namespace corvane::board
