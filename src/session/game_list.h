// The rows behind the game-list overlay: two parallel lists, the text shown for each row and the
// server command it sends. The command "none" marks a row that cannot be chosen (headers,
// progress rows). Both lists always have the same length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {

// Told after the rows changed, so that the overlay's table reloads.
class BoardGameListListener {
public:
    virtual ~BoardGameListListener() = default;
    virtual void gameListChanged() = 0;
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
    void notify();

    std::vector<std::string> gameListings_;
    std::vector<std::string> gameCommands_;
    BoardGameListListener* listener_ = nullptr;
};

} // namespace corvane::session
