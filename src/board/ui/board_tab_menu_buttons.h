// The Board tab's two menus as the user meets them: "Actions" opens "Board Actions" about the game
// on the board, "Options" opens the tab's panels (which items each offers is decided in
// board_tab_menus.h). A menu opens under its button, rebuilt at every press, after the message box
// and the list panels over the board close; it opens nothing while a popup panel is on screen.
// The chosen item is carried out here: a command through the tab's sender, a screen over the
// board, or the explorer in the tab's place.
#pragma once

#include "board/board_tab_menus.h"
#include "board/ui/board_tab_overlays.h"
#include "protocol/command_sender.h"
#include "session/session_state.h"

#include <QMenu>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QWidget;

namespace corvane::board::ui {

class BoardTabMenuButtons {
public:
    struct Parts {
        QWidget& tab;
        QPushButton& actionsButton;
        QPushButton& optionsButton;
        BoardTabOverlays& overlays;
        protocol::CommandSender& sender;
        const session::SessionState& session;
        // Where the guest's PGN log is looked for.
        std::filesystem::path documents;
        std::function<std::shared_ptr<session::GameState>()> shownGame;
        // The user plays the shown game (or, with anyGame, any open game) over a connection.
        std::function<bool(bool anyGame)> amPlaying;
        // The explorer in the tab's place, on its PGN browser or not.
        std::function<void(bool pgnBrowser)> openExplorer;
        std::function<bool()> popupShowing;
        std::function<bool()> connected;
    };

    explicit BoardTabMenuButtons(Parts parts);

    void openBoardActions();
    void openOptions();
    // The menu on screen; null once it closed.
    QMenu* activeMenu() const { return activeMenu_; }

private:
    bool blocked() const;
    void showMenu(
        QPushButton& button, const QString& title, const std::vector<BoardMenuItem>& items);
    void chosen(BoardMenuAction action);
    bool guestLogExists() const;
    void send(const std::optional<std::string>& line);

    Parts parts_;
    QPointer<QMenu> activeMenu_;
};

} // namespace corvane::board::ui
