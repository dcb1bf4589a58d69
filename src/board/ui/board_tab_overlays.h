// What the Board tab lays over its board, one slot each, empty while not shown: the find-a-game
// panel, Play Bots, the tournaments, top games and broadcasts, the game-list overlay, the in-game
// message box, the explorer and the play screen (which fill the tab in place of the board), and
// the help and video screens. Opening makes the screen through its factory, places it for the
// tab's size, raises it and gives it the keyboard; closing takes it off the screen, deletes it once
// the event that asked is over and gives the keyboard back to where it was. A screen shown covers
// the tab's other controls (ScreenCover): Tab, clicks and screen readers reach only the screen
// and the window's tab bar. Closing an empty slot does nothing. Nothing is reused.
#pragma once

#include "board/board_tab_layout.h"
#include "board/ui/board_tab_panel.h"
#include "board/ui/game_list_overlay.h"
#include "board/ui/game_message_box.h"
#include "board/ui/lobby_screens.h"
#include "protocol/command_sender.h"
#include "session/chat_log.h"
#include "session/game_list.h"
#include "session/session_state.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace corvane::board::ui {

// Which screen fills the tab: the board, or the explorer or the play screen over it.
enum BoardLookingAt : int { lookingAtBoard = 0, lookingAtExplorer = 1, lookingAtPlayScreen = 2 };

class BoardTabOverlays {
public:
    struct Services {
        const session::SessionState& session;
        protocol::CommandSender& sender;
        // The rows of the game-list overlay, which the parser fills.
        session::GameList& gameList;
        // The board console's chat log, where the message box echoes.
        session::ChatLog& echoLog;
        LobbyScreens lobby;
        BoardTabPanels panels;
        // A screen went: the tab's controls show as its state says.
        std::function<void()> uncovered;
        // The board view, which shows dimmed under the message box.
        QWidget* board = nullptr;
    };

    BoardTabOverlays(QWidget& tab, Services services);

    void addPlaceSeekView();
    void removeSeekView();
    void addPlayBotsView();
    void removePlayBots();
    // A second request while the panel is open leaves the first one in place.
    void addTournamentJoinView();
    void removeTournamentJoinView();
    void addTopGamesView();
    // A non-empty request is then opened as a game list.
    void removeTopGamesView(const std::string& gameListRequest);
    // "history" and "liblist" ask for the user's own list; "liblist NAME" for another player's.
    void addGameListView(const std::string& request);
    void removeDAZGameListView();
    void addMessageView(protocol::GameMessageKind kind);
    void dismissSendBox();
    // False when the shell gave no factory.
    bool addOpeningsView(bool pgnBrowser);
    void dismissOpeningsView();
    bool addQuorixView();
    void dismissQuorixView();
    void showHelp();
    void removeHelp();
    void showVideos();
    void removeVideosView();

    // Before a menu opens: the message box and every list panel close; the explorer, the play
    // screen and the analysis stay.
    void closeForMenu();
    // The user moved to the Re-Connect, Main View or Settings tab.
    void removeBoardSubViews();
    // Every open screen takes its place for the tab's present size.
    void layOut();
    // The store behind the top games or the tournaments changed: the open panel reads it again.
    void reloadTopGames();
    void reloadTournaments();

    QWidget* placeASeekView() const { return placeASeekView_; }
    QWidget* playBotsView() const { return playBotsView_; }
    QWidget* tournamentJoinView() const { return tournamentJoinView_; }
    QWidget* topGamesView() const { return topGamesView_; }
    GameListOverlay* dazGameViewClass() const { return dazGameViewClass_; }
    GameMessageBox* messageView() const { return messageView_; }
    // The explorer or the play screen, whichever was opened last, while it is open.
    BoardLookingAt lookingAt() const { return lookingAt_; }
    BoardTabPanel* openingsView() const { return openingsView_.get(); }
    BoardTabPanel* quorixView() const { return quorixView_.get(); }
    QWidget* helpView() const { return helpView_; }
    QWidget* videosView() const { return videosView_; }

private:
    TabSize tabSize() const;
    // Places, raises and shows a new screen and gives it the keyboard.
    void present(QWidget* screen);
    void presentInPlaceOfTheTab(QWidget* screen);
    template <typename Screen> void closeSlot(QPointer<Screen>& slot);
    void closePanel(std::unique_ptr<BoardTabPanel>& slot);
    void takeOffScreen(QWidget* screen);
    bool isScreen(QWidget* widget) const;
    void place(QWidget* screen, const platform::ViewRect& frame);
    bool guest() const { return services_.session.guest(); }

    QWidget& tab_;
    Services services_;
    QPointer<QWidget> placeASeekView_;
    QPointer<QWidget> playBotsView_;
    QPointer<QWidget> tournamentJoinView_;
    QPointer<QWidget> topGamesView_;
    std::function<void()> reloadTournaments_;
    std::function<void()> reloadTopGames_;
    QPointer<GameListOverlay> dazGameViewClass_;
    QPointer<GameMessageBox> messageView_;
    // The box's layer, the screen shown for it.
    QPointer<QWidget> messageLayer_;
    std::unique_ptr<BoardTabPanel> openingsView_;
    std::unique_ptr<BoardTabPanel> quorixView_;
    BoardLookingAt lookingAt_ = lookingAtBoard;
    QPointer<QWidget> helpView_;
    QPointer<QWidget> videosView_;
    // Where the keyboard was when the last screen opened.
    QPointer<QWidget> focusBefore_;
};

} // namespace corvane::board::ui
