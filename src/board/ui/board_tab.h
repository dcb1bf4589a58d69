// The Board tab (tab 3): the server game of the moment on the big board, the board console over
// the game chat log, the "Next" and "Previous" game buttons and the "Crafty" analysis toggle
// above it, a line to type commands, the quick-seek buttons, "Clear Chat", "Help" and "Videos",
// and the "Actions" and "Options" buttons that open the "Board Actions" and "Options" menus.
// It hosts every screen laid over the board (BoardTabOverlays) and is the open-games registry's
// view of the screen: the board's game is the current game, and the game buttons follow the
// number of open games. What it sends goes through the CommandSender it was given, built by the
// functions of protocol/board_tab_commands.h; only what went out is echoed. Keyboard: every
// control is reached with Tab; the Menu key or Shift+F10 opens "Board Actions", Space or Return
// on either button opens its menu.
#pragma once

#include "board/board_tab_menus.h"
#include "board/ui/board_tab_overlays.h"
#include "board/ui/board_tab_panel.h"
#include "board/ui/lobby_screens.h"
#include "board/ui/server_board_view.h"
#include "chessboard/ui/board_image_cache.h"
#include "console/chat_colors.h"
#include "console/chat_policy_launcher.h"
#include "console/chat_policy_listeners.h"
#include "platform/sound_player.h"
#include "platform/tab_controller.h"
#include "protocol/command_sender.h"
#include "session/chat_log.h"
#include "session/game_list.h"
#include "session/open_games_listener.h"
#include "session/open_games_registry.h"
#include "settings/shared_settings.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;

namespace corvane::console::ui {
class ConsoleView;
}

namespace corvane::board::ui {

// The shared objects the tab works with; all outlive it.
struct BoardTabServices {
    settings::SharedSettings& settings;
    console::ChatColors& colors;
    // The main chat log (cleared with the game chat log) and the game chat log the console shows.
    session::ChatLog& chatLog;
    session::ChatLog& gameChatLog;
    protocol::CommandSender& sender;
    // Null: the board is silent.
    platform::SoundPlayer* sounds;
    chessboard::ui::BoardImageCache& images;
    const session::OpenGamesRegistry& openGames;
    session::GameList& gameList;
    // Where the guest's PGN log is looked for.
    std::filesystem::path documents;
};

// What the shell lends the tab beyond the shared objects.
struct BoardTabHooks {
    // A popup panel is on screen: the menu buttons do nothing.
    std::function<bool()> popupShowing;
    // The connection to the server stands.
    std::function<bool()> connected;
    // The current game, after each datagram, for the small boards.
    std::function<void(const std::shared_ptr<session::GameState>&)> mygameHandedOn;
    LobbyScreens lobby;
    BoardTabPanels panels;
};

class BoardTab : public QWidget,
                 public platform::TabController,
                 public session::OpenGamesListener,
                 public console::ChatPolicyLauncher,
                 public console::BlockReportListener,
                 public console::ClearChatListener {
    Q_OBJECT
public:
    BoardTab(BoardTabServices services, BoardTabHooks hooks, QWidget* parent = nullptr);
    ~BoardTab() override;

    // Each time the tab is selected, before tabDidAppear: the board takes the current game when it
    // has none, its clock follows the game (stopped without a connection) and its background the
    // settings; a game the user plays with its clock running closes the explorer and play screen.
    void setUpBoard();
    void tabDidAppear(bool) override;
    void tabDidDisappear(bool) override;
    // The user moved to the Re-Connect, Main View or Settings tab.
    void removeBoardSubViews() { overlays_.removeBoardSubViews(); }
    // A file was copied into the documents folder: the explorer shows the PGN files.
    void loadPgnView();

    // The shown game changed or moved: the game buttons, the Crafty button and the console's place
    // follow it.
    void gameChanged();
    void redrawConsole();

    // The registry's questions and news.
    std::shared_ptr<session::GameState> boardTabGame() override;
    void mygameHandedOn(const std::shared_ptr<session::GameState>& game) override;
    void setNextPrevGameButtonsVisibleEnabled(bool visible) override;

    // The user plays the shown game (or, with anyGame, any open game) with its clock running over
    // a connection that still stands. A dead connection stops the shown clock.
    bool amPlaying(bool anyGame);

    // The two menus.
    void clickedOptionsButton();
    void clickedExploreButton();
    QMenu* activeMenu() const { return activeMenu_; }

    // Game cycling, the typed line and the buttons.
    void clickedNextGame();
    void clickedPrevGame();
    void inputDidEnd();
    void quickSeek(int minutes);
    void clickedCraftyButton();
    void resetTabToConsole();
    void clearChatAction();
    void doClearChat() override;
    void launchBlockViewController(const std::string& name) override;
    void launchReportViewController(const std::string& name) override;
    void sendBlockReport(const std::string& command) override;

    ServerBoardView* mysquares() const { return mysquares_; }
    console::ui::ConsoleView* console() const { return console_; }
    BoardTabPanel* craftyAnalysisView() const { return craftyAnalysisView_; }
    BoardTabOverlays& overlays() { return overlays_; }
    QLineEdit* typingField() const { return typingField_; }
    QPushButton* boardButton() const { return boardButton_; }
    QPushButton* exploreButton() const { return exploreButton_; }
    QPushButton* nextGame() const { return nextGame_; }
    QPushButton* prevGame() const { return prevGame_; }
    QPushButton* craftyButton() const { return craftyButton_; }
    QPushButton* quickSeekButton(int index) const { return quickSeeks_.at(index); }
    QPushButton* clearChatButton() const { return clearChat_; }
    QPushButton* helpButton() const { return help_; }
    QPushButton* videosButton() const { return videos_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void setUpLayout();
    void setConsoleBounds();
    void setCraftyButtonState();
    void setConsoleBackground();
    void getNextOpenGame(bool forward);
    void showAfterCycling();
    bool menuButtonsBlocked();
    void showMenu(
        QPushButton* button, const QString& title, const std::vector<BoardMenuItem>& items);
    void menuItemChosen(BoardMenuAction action);
    void openExplorer(bool pgnBrowser);
    void sendChecked(const std::optional<std::string>& line);
    bool guestLogExists() const;

    BoardTabServices services_;
    BoardTabHooks hooks_;
    ServerBoardView* mysquares_;
    console::ui::ConsoleView* console_ = nullptr;
    QLineEdit* typingField_ = nullptr;
    QPushButton* boardButton_ = nullptr;
    QPushButton* exploreButton_ = nullptr;
    QPushButton* nextGame_ = nullptr;
    QPushButton* prevGame_ = nullptr;
    QPushButton* craftyButton_ = nullptr;
    std::array<QPushButton*, 5> quickSeeks_ {};
    QPushButton* clearChat_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* videos_ = nullptr;
    QPointer<BoardTabPanel> craftyAnalysisView_;
    QPointer<QMenu> activeMenu_;
    bool craftyButtonShowing_ = false;
    BoardTabOverlays overlays_;
};

} // namespace corvane::board::ui
