/*
 * Keeps listings and commands in two parallel lists, changed together so that one index fits both,
 * then tells the listener, if set.
 */
#include "board/board_game_list.h"

namespace corvane::board {

void BoardGameList::addGameItem(std::string_view listing, std::string_view command)
{
    gameListings_.emplace_back(listing);
    gameCommands_.emplace_back(command);
    notify();
}

void BoardGameList::resetGameLists()
{
    gameListings_.clear();
    gameCommands_.clear();
    notify();
}

void BoardGameList::notify()
{
    if (listener_)
        listener_->gameListChanged();
}

} // namespace corvane::board
