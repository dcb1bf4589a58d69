// The Board tab (tab 3): the server game of the moment on the big board, the board console over
// the game chat log with the chat-policy notice over it while chat is locked, the "Next" and
// "Previous" game buttons and the "Engine" analysis toggle above it, the four arrows under it that
// step an examined game or scroll back an observed one, a line to type commands, the quick-seek
// buttons, "Clear Chat", "Help" and "Videos", and the "Actions" and "Options" buttons that open
// the "Board Actions" and "Options" menus. It hosts every screen laid over the board
// (BoardTabOverlays); the console and the other subsystems' screens come from the shell's
// factories. The board shows the session's current game; when the user shows another open game,
// the tab tells the session through its hooks. What it sends goes through the CommandSender it
// was given, built by the functions of protocol/board_tab_commands.h; only what went out is
// echoed, and what could not go out says so over the tab. Keyboard: every control is reached
// with Tab; Home, Page Up, Page Down and End on the board are the four arrows; the Menu key or
// Shift+F10 opens "Board Actions", Space or Return on either button opens its menu. The shell's
// presenter tells it the server's news through BoardTabNews.
#pragma once

#include "board/board_tab_layout.h"
#include "board/board_tab_menus.h"
#include "board/ui/board_tab_analysis.h"
#include "board/ui/board_tab_console.h"
#include "board/ui/board_tab_controls.h"
#include "board/ui/board_tab_menu_buttons.h"
#include "board/ui/board_tab_news.h"
#include "board/ui/board_tab_overlays.h"
#include "board/ui/board_tab_panel.h"
#include "board/ui/lobby_screens.h"
#include "board/ui/server_board_view.h"
#include "chessboard/ui/board_image_cache.h"
#include "platform/sound_player.h"
#include "platform/tab_controller.h"
#include "protocol/command_sender.h"
#include "session/chat_log.h"
#include "session/game_list.h"
#include "session/open_games_registry.h"
#include "session/session_state.h"
#include "settings/shared_settings.h"

#include <QMenu>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QLineEdit;
class QPushButton;

namespace corvane::board::ui {

// The shared objects the tab works with; all outlive it.
struct BoardTabServices {
    settings::SharedSettings& settings;
    // Who the user is and how far the log-on went.
    const session::SessionState& session;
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
    // The user showed another open game on the board: it becomes the session's current game.
    std::function<void(const std::shared_ptr<session::GameState>&)> showsGame;
    LobbyScreens lobby;
    BoardTabPanels panels;
    // The console and its chat-policy pieces; required.
    std::function<std::unique_ptr<BoardTabConsole>(QWidget* tab)> makeConsole;
};

class BoardTab : public QWidget, public platform::TabController, public BoardTabNews {
    Q_OBJECT
public:
    BoardTab(BoardTabServices services, BoardTabHooks hooks, QWidget* parent = nullptr);
    ~BoardTab() override;

    // Each time the tab is selected, before tabShown: the board takes the current game when it
    // has none, its clock follows the game (stopped without a connection) and its background the
    // settings; a game the user plays with its clock running closes the explorer and play screen.
    void setUpBoard();
    void tabShown(bool) override;
    void tabHidden(bool) override;
    // The user moved to the Re-Connect, Main View or Settings tab.
    void removeBoardSubViews() { overlays_.removeBoardSubViews(); }
    // A file was copied into the documents folder: the explorer shows the PGN files.
    void loadPgnView();

    // The shown game changed or moved: the game buttons, the Engine button and the console's place
    // follow it.
    void gameChanged();
    void redrawConsole();

    // The presenter's news.
    std::shared_ptr<session::GameState> shownGame() const override;
    void showGame(const std::shared_ptr<session::GameState>& game) override;
    void gameRestyled() override;
    void gameEnded(bool current) override;
    void examiningChanged() override;
    void clockChanged(std::string_view running) override;
    void positionChanged(bool current, bool analysable) override;
    void holdingsChanged(bool current) override;
    void userToMove(const session::GameState& game) override;
    void moveRefused() override;
    void lastMoveAnnounced(const session::GameState& game, const std::string& moveText) override;
    void setNextPrevGameButtonsVisibleEnabled(bool visible) override;
    void ownGameStarting() override;
    void boardSettingsChanged() override;
    void gameChatAdded() override { redrawConsole(); }
    void chatPolicyChanged() override;
    bool gameListShown() const override;
    void eventListChanged() override;
    void tournamentListChanged() override;

    // The user plays the shown game (or, with anyGame, any open game) with its clock running over
    // a connection that still stands. A dead connection stops the shown clock.
    bool amPlaying(bool anyGame);

    // The two menus: "Board Actions" under "Actions", "Options" under "Options".
    void clickedOptionsButton() { menus_.openBoardActions(); }
    void clickedExploreButton() { menus_.openOptions(); }
    QMenu* activeMenu() const { return menus_.activeMenu(); }

    // Game cycling, the typed line and the buttons.
    void clickedNextGame();
    void clickedPrevGame();
    void inputDidEnd();
    void quickSeek(int minutes);
    // The four arrows (1 to the start, 2 one move back, 3 one move forward, 4 to the end).
    void arrowClicked(int arrow);
    void clickedEngineButton();
    void resetTabToConsole() { analysis_.showConsole(); }
    void clearChatAction();
    void doClearChat();

    ServerBoardView* boardView() const { return boardView_; }
    QWidget* console() const { return controls_.console->console(); }
    QWidget* chatPolicyNotice() const { return controls_.console->chatPolicyNotice(); }
    BoardTabConsole* consoleScreens() const { return controls_.console.get(); }
    BoardTabPanel* analysisPanel() const { return analysis_.panel(); }
    BoardTabOverlays& overlays() { return overlays_; }
    QLineEdit* typingField() const { return controls_.typingField; }
    QPushButton* boardButton() const { return controls_.actions; }
    QPushButton* exploreButton() const { return controls_.options; }
    QPushButton* nextGame() const { return controls_.nextGame; }
    QPushButton* prevGame() const { return controls_.previousGame; }
    QPushButton* engineButton() const { return controls_.engine; }
    QPushButton* quickSeekButton(int index) const { return controls_.quickSeeks.at(index); }
    QPushButton* arrowButton(int arrow) const { return controls_.arrows.at(arrow - 1); }
    QPushButton* clearChatButton() const { return controls_.clearChat; }
    QPushButton* helpButton() const { return controls_.help; }
    QPushButton* videosButton() const { return controls_.videos; }

    // About as high as the page of an 800 x 600 screen under the tab bar (568): lower, the
    // column beside a wide board leaves the console less than three lines of chat.
    QSize minimumSizeHint() const override { return { 0, 566 }; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoardTabControlActions controlActions();
    // Every control shows or hides as the tab's state says: the member buttons, the game buttons,
    // the engine button, the console or the analysis in its place, the arrows and the notice.
    void showControlsAsTheyStand();
    void setUpLayout();
    void setConsoleBounds();
    // The height the console, or the engine panel in its place, needs to be read.
    double consoleNeeds() const;
    void updateEngineButton();
    void setConsoleBackground();
    void getNextOpenGame(bool forward);
    void showAfterCycling();
    void openExplorer(bool pgnBrowser);
    bool arrowsStep() const;

    BoardTabServices services_;
    BoardTabHooks hooks_;
    ServerBoardView* boardView_;
    BoardTabControls controls_;
    BoardTabAnalysis analysis_;
    BoardTabOverlays overlays_;
    BoardTabMenuButtons menus_;
};

} // namespace corvane::board::ui
