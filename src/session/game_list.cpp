/*
 * Appends to and clears the listing and command lists in step, and calls the listener, if one is
 * set, only after both have changed, so it finds lists of equal length.
 */
#include "session/game_list.h"

#include "session/chat_type.h"

namespace corvane::session {

std::string GameListKey::chatType() const
{
    return std::string(chat_type::gamePrefix) + kind + "_" + owner;
}

void GameList::addGameItem(std::string_view listing, std::string_view command)
{
    gameListings_.emplace_back(listing);
    gameCommands_.emplace_back(command);
    if (listener_)
        listener_->gameListRowAdded();
}

void GameList::resetGameLists()
{
    gameListings_.clear();
    gameCommands_.clear();
    if (listener_)
        listener_->gameListReset();
}

} // namespace corvane::session
