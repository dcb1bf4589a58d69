// The server-content screens that the Board tab lays over its board or shows in its place, made
// by the shell from another subsystem's panels: the find-a-game panel, the tournaments, the top
// games and broadcasts, Play Bots, and the help and video screens. Each factory gets the parent
// and the close callback the screen calls when it is done; the tab places the screen, keeps it in
// its slot, and on close takes it off the screen and deletes it later. The two list screens come
// with what makes them read their store again, which the tab calls while they are open. An empty
// factory leaves its menu item without effect.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

namespace corvane::board::ui {

struct LobbyScreens {
    using Close = std::function<void()>;
    // The top games panel closes with the game-list request to open next ("" for none).
    using CloseWithRequest = std::function<void(const std::string& gameListRequest)>;
    // A screen over a store, and what makes it read the store again.
    struct ListScreen {
        QWidget* widget = nullptr;
        std::function<void()> reload;
    };

    std::function<QWidget*(QWidget* parent, Close close)> makeFindGame;
    std::function<ListScreen(QWidget* parent, Close close)> makeTournaments;
    std::function<ListScreen(QWidget* parent, bool guest, CloseWithRequest close)> makeTopGames;
    std::function<QWidget*(QWidget* parent, bool guest, Close close)> makePlayBots;
    std::function<QWidget*(QWidget* parent, bool guest, Close close)> makeHelp;
    std::function<QWidget*(QWidget* parent, bool guest, Close close)> makeVideos;
};

} // namespace corvane::board::ui
