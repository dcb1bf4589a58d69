// The rows behind the game-list overlay: two parallel lists, the text shown for each row and the
// server command it sends. The command "none" marks a row that cannot be chosen (headers,
// progress rows). Both lists always have the same length. A list is named by its kind and owner,
// kept apart because either may hold "_".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {

// The server's name of a game list: its kind ("history", "liblist", "search", "stored") and its
// owner (a player, or the words of a search; empty when the server gives none).
struct GameListKey {
    std::string kind;
    std::string owner;

    // The chat type of the list's lines in the chat logs: "game_" + kind + "_" + owner.
    std::string chatType() const;
};

// Told what changed, so that the overlay's table adds the new rows rather than reading every
// row again: rows only ever arrive at the end, or all go at once.
class BoardGameListListener {
public:
    virtual ~BoardGameListListener() = default;
    // One row was appended; it is the last.
    virtual void gameListRowAdded() = 0;
    // Every row went.
    virtual void gameListReset() = 0;
};

class GameList {
public:
    GameList() = default;
    // One store for the process, shared by reference: a copy would leave its views behind.
    GameList(const GameList&) = delete;
    GameList& operator=(const GameList&) = delete;
    static constexpr std::string_view noCommand = "none";

    void addGameItem(std::string_view listing, std::string_view command);
    void resetGameLists();

    const std::vector<std::string>& gameListings() const { return gameListings_; }
    const std::vector<std::string>& gameCommands() const { return gameCommands_; }

    // Not owned; null detaches.
    void setListener(BoardGameListListener* listener) { listener_ = listener; }

private:
    std::vector<std::string> gameListings_;
    std::vector<std::string> gameCommands_;
    BoardGameListListener* listener_ = nullptr;
};

} // namespace corvane::session
