// A Board tab built as the shell builds it, over a registry of open games, a recording sender and
// fake screens in place of the other subsystems' panels, for the tab's widget tests.
#pragma once

#include "board/support/recording_sender.h"
#include "board/ui/board_tab.h"
#include "board/ui/board_tab_console.h"
#include "chessboard/ui/board_image_cache.h"
#include "platform/user_defaults.h"
#include "session/chat_log.h"
#include "session/game_list.h"
#include "session/open_games_listener.h"
#include "session/open_games_registry.h"
#include "settings/shared_settings.h"

#include <QMenu>
#include <QPointer>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corvane::board::testing {

// A screen of another subsystem: it counts what the tab tells it.
class FakePanel : public QWidget {
public:
    using QWidget::QWidget;
    int appeared = 0;
    int disappeared = 0;
    int laidOut = 0;
    int gamesShown = 0;
    int movesTaken = 0;
};

// The console subsystem's part: two plain widgets, counting redraws and clear questions.
class FakeConsole : public ui::BoardTabConsole {
public:
    explicit FakeConsole(QWidget* tab);
    QWidget* console() const override { return console_; }
    QWidget* chatPolicyNotice() const override { return notice_; }
    void redraw() override { ++redraws; }
    void setFontSize(int) override { }
    void setTranslucent(bool) override { }
    void setInputBox(QWidget*) override { }
    void updateChatPolicyNotice() override { ++noticeUpdates; }
    void askToClearChat(std::function<void()> clear) override { clear(); }
    int redraws = 0;
    int noticeUpdates = 0;

private:
    QWidget* console_;
    QWidget* notice_;
};

// What the presenter passes on of the registry's news: the tab's game buttons.
struct GameButtonsListener : session::OpenGamesListener {
    void shownGameChanged(const std::shared_ptr<session::GameState>&) override { }
    void setNextPrevGameButtonsVisibleEnabled(bool visible) override
    {
        tab->setNextPrevGameButtonsVisibleEnabled(visible);
    }
    ui::BoardTab* tab = nullptr;
};

class BoardTabFixture {
public:
    BoardTabFixture();
    ~BoardTabFixture();

    // A registered game with its number, relation and running flag.
    std::shared_ptr<session::GameState> openGame(
        const std::string& number, const std::string& relation, const std::string& clock = "0");
    // Shows the game on the board, as the presenter does.
    void show(const std::shared_ptr<session::GameState>& game);

    // The menu the button opens, by its titles; triggers the item with that title.
    QStringList menuTitles() const;
    void choose(const QString& title);

    settings::SharedSettings settings;
    session::SessionState sessionState;
    platform::MemoryUserDefaults defaults;
    session::ChatLog chatLog;
    session::ChatLog gameChatLog;
    RecordingSender sender;
    chessboard::ui::BoardImageCache images { CORVANE_RESOURCES };
    session::OpenGamesRegistry registry;
    GameButtonsListener registryListener;
    session::GameList gameList;
    std::filesystem::path documents;
    bool connected = true;
    bool popupShowing = false;

    // What the fake screens saw: how often each was made, and the last close callbacks.
    std::map<std::string, int> made;
    // How often each list screen was told to read its store again.
    std::map<std::string, int> reloads;
    std::function<void()> closeFindGame;
    std::function<void(const std::string&)> closeTopGames;
    QPointer<FakePanel> explorer;
    QPointer<FakePanel> playScreen;
    QPointer<FakePanel> analysis;
    FakeConsole* fakeConsole = nullptr;
    bool explorerPgn = false;

    std::unique_ptr<ui::BoardTab> tab;
};

} // namespace corvane::board::testing
