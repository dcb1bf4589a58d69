// The play screen the Board tab lays over its board for offline games against Quorix or between
// two players on one computer: the offline board under three buttons, "Game" (the Actions menu:
// "New Game", "Rematch", "Retract Move", "Resign", "How to beat Quorix", "Cancel"), "Rules" (the
// rules page, pressed again to close it) and "DAZ Board" (back to the server board). At most one
// of the new-game dialog and a page is open at a time. The dialog is modal and fills the screen;
// a page takes the board's place under the three buttons. What either covers is hidden from the
// keyboard, the mouse and screen readers while it shows.
// The game itself outlives the screen: closing and reopening it continues the game, and a
// computer move stopped when the screen went away starts again when it is back. Under the board
// a one-line status says where a finished game was saved, while that game is shown.
#pragma once

#include "offline/game_actions.h"
#include "offline/new_game_choices.h"
#include "offline/offline_play_loop.h"
#include "offline/uniform_random.h"

#include "chessboard/ui/board_image_cache.h"
#include "platform/dispatch.h"
#include "platform/qt/qt_timer.h"
#include "platform/sound_player.h"
#include "platform/user_defaults.h"
#include "settings/shared_settings.h"

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;

namespace corvane::offline::ui {

class NewGameDialog;
class OfflineBoardView;
class RulesPanel;

// What one screen is built from; all of it outlives the screen.
struct PlayScreenParts {
    OfflineGame& game;
    settings::SharedSettings& settings;
    platform::UserDefaults& defaults;
    std::shared_ptr<EngineEntry> engine;
    chessboard::ui::BoardImageCache& images;
    platform::SoundPlayer* sounds = nullptr;
    platform::Dispatcher& dispatcher;
    // Finished games go to `documents`; the pages are read from `rulesFolder`.
    std::filesystem::path documents;
    std::filesystem::path rulesFolder;
    UniformRandom random;
};

class PlayScreen : public QWidget, private PlayLoopListener {
    Q_OBJECT
public:
    PlayScreen(PlayScreenParts parts, std::function<void()> close, QWidget* parent = nullptr);
    ~PlayScreen() override;

    void panelAppeared();
    void panelDisappeared();
    void layoutPanel();

    // The buttons and the Actions menu's items.
    void gameButtonPressed();
    void rulesButtonPressed();
    void serverBoardButtonPressed();
    void addNewGame();
    void rematch();
    void retractMove();
    void resignNow();
    void displayBeatQuorixView();

    OfflineBoardView* boardView() const { return board_; }
    NewGameDialog* newGameDialog() const;
    bool newGameDialogShown() const;
    RulesPanel* rulesPanel() const;
    QMenu* actionsMenu() const;
    QPushButton* gameButton() const { return gameButton_; }
    QPushButton* rulesButton() const { return rulesButton_; }
    QPushButton* serverBoardButton() const { return serverBoardButton_; }
    // The status line under the board; hidden while it has nothing to say.
    QLabel* statusLine() const { return status_; }
    PlayLoop& playLoop() { return loop_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void gameChanged() override;
    void announce(const std::string& text) override;
    void gameSaved(const std::string& sentence) override;
    void saveFailed(const std::string& failure) override;
    // The status goes with the finished game it speaks of.
    void updateStatus();

    void showActions();
    void openPage(std::string_view pageName);
    void closePage();
    void closeDialog();
    void newGameChosen(const NewGameChoices& choices);
    void panelOpened(bool open);

    PlayScreenParts parts_;
    std::function<void()> close_;
    platform::qt::QtTimer clockTimer_;
    platform::qt::QtTimer replyTimer_;
    PlayLoop loop_;
    GameActions actions_;
    OfflineBoardView* board_;
    QPushButton* gameButton_;
    QPushButton* rulesButton_;
    QPushButton* serverBoardButton_;
    QLabel* status_;
    QString statusText_;
    QPointer<NewGameDialog> dialog_;
    QPointer<RulesPanel> rules_;
    QPointer<QMenu> menu_;
};

} // namespace corvane::offline::ui
