// What the server parser needs from the screens, as small plain interfaces that the tabs, boards
// and the popup queue implement. Every pointer the parser holds may be null: a step whose screen
// does not exist does nothing. All calls come on the main thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace corvane::session {
class GameState;
}

namespace corvane::protocol {

enum class Tab { ReConnect = 0, MainView = 1, Channels = 2, Board = 3, Settings = 4 };

class TabBarView {
public:
    virtual ~TabBarView() = default;
    virtual Tab selectedTab() const = 0;
    // The user's own game started elsewhere than on the Board tab: remember the shown tab,
    // select the Board tab, prepare it and tell it that it appeared.
    virtual void bringBoardTabForward() = 0;
};

class ConsoleViews {
public:
    virtual ~ConsoleViews() = default;
    virtual void redrawMainConsole() = 0;
    // Both consoles of the Channels tab read the chat log again.
    virtual void redrawSplitConsoles() = 0;
    virtual void redrawBoardConsole() = 0;
};

// The Board tab with its board, and the small observation boards of the Main View and the
// Channels tab.
class BoardViews {
public:
    virtual ~BoardViews() = default;
    // The record becomes the Board tab board's game, or the Main View's when there is no board.
    virtual void showGame(const std::shared_ptr<session::GameState>& game) = 0;
    virtual bool hasBoardTabBoard() const = 0;
    virtual void setConsoleBounds() = 0;
    // Redraws the Board tab board; `transition` asks for the short cross-dissolve of a new move.
    virtual void redrawBoardTabBoard(bool transition) = 0;
    virtual void startStopClock(std::string_view running) = 0;
    virtual void setCraftyButtonState() = 0;
    virtual void updateCraftyWithMove() = 0;
    virtual bool seekPanelShown() const = 0;
    virtual void removeSeekView() = 0;
    // The game-list overlay is open, so list rows go into its list instead of the chat logs.
    virtual bool gameListOverlayOpen() const = 0;
    virtual bool mainSmallBoardShown() const = 0;
    virtual bool splitSmallBoardShown() const = 0;
    // Each small board that exists redraws (set background and display), after taking `game`
    // as its game when one is given.
    virtual void refreshSmallBoards(const std::shared_ptr<session::GameState>& game) = 0;
};

struct PopupRequest {
    enum class Kind { Challenge = 0, QuickSuggestion = 1, Message = 2 };
    Kind kind = Kind::Challenge;
    std::string message;
    std::string command;
    std::string index;
};

class PopupQueue {
public:
    virtual ~PopupQueue() = default;
    virtual void addPopup(const PopupRequest& popup) = 0;
    virtual void removeChallengeByName(std::string_view challenger) = 0;
    virtual void removeQsuggest(std::string_view index) = 0;
    virtual void removeAllPopups() = 0;
};

class LogOnView {
public:
    virtual ~LogOnView() = default;
    // The server refused the name or password; the screen decides whether to show it.
    virtual void badNamePass() = 0;
    // Posted after the server said who the user is: the chat-policy bar follows the new state.
    virtual void updateEulaViewHidden() = 0;
    virtual void clearWarningLabel() = 0;
};

} // namespace corvane::protocol
