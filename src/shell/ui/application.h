// The one place that builds and wires every object of the running program: the settings and
// their storage, the chat colours, the chat logs and the stores of the server session, the
// connection with its parser, the popup queue, the five tabs, the main window and the presenter.
// It also runs the log-on road from the Re-Connect tab's connect button to the connection. Main
// thread only; everything it builds lives as long as it does.
#pragma once

#include "connection/connection.h"
#include "connection/ui/log_on_tab.h"
#include "console/chat_colors.h"
#include "console/chat_screens_memory.h"
#include "platform/dispatch.h"
#include "platform/folders.h"
#include "platform/network_access.h"
#include "platform/screen_saver_inhibitor.h"
#include "platform/sound_player.h"
#include "platform/user_defaults.h"
#include "quorix/engine_book.h"
#include "seeks/seek_screens_memory.h"
#include "seeks/ui/video_thumbnail_cache.h"
#include "session/chat_log.h"
#include "session/event_list.h"
#include "session/game_list.h"
#include "session/game_state.h"
#include "session/seek_graph_data.h"
#include "session/tournament_bot_info.h"
#include "session/tournament_list.h"
#include "settings/settings_storage.h"
#include "settings/shared_settings.h"

#include <QObject>

#include <chrono>
#include <filesystem>
#include <memory>

class QMainWindow;
class QTabWidget;
class QUrl;
class QWidget;

namespace corvane::board::ui {
class BoardTab;
} // namespace corvane::board::ui
namespace corvane::chessboard::ui {
class BoardImageCache;
} // namespace corvane::chessboard::ui
namespace corvane::seeks::ui {
class FeedNetworkFetcher;
}
namespace corvane::console::ui {
class ChannelsTab;
class MainViewTab;
class PopupController;
} // namespace corvane::console::ui
namespace corvane::settings::ui {
class SettingsTab;
}

namespace corvane::shell::ui {

class BoardTabPanelFactories;
class MainWindow;
class Presenter;
class SmallBoards;

// The desktop's network unless a test hands another, the connect time-out and how long a
// silent server is waited for before the user is told.
struct ApplicationOptions {
    std::unique_ptr<platform::NetworkAccess> network;
    std::chrono::milliseconds connectTimeout = connection::ServerConnection::defaultTimeout;
    std::chrono::milliseconds answerWait = connection::ServerConnection::defaultAnswerWait;
};

class Application : public QObject, private connection::ui::LogOnTabListener {
    Q_OBJECT
public:
    Application(platform::Folders folders, platform::UserDefaults& defaults,
        platform::Dispatcher& dispatcher, ApplicationOptions options = {});
    ~Application() override;

    // The launch sequence; the window is shown with the Re-Connect tab. Always true.
    bool applicationDidFinishLaunching();
    // A file handed to the program: copied into the documents folder, then offered by the
    // Board tab. Always true. A name given on the command line is taken by its bytes, so a name
    // in any encoding can be imported.
    bool applicationHandleOpenURL(const QUrl& url);
    bool applicationOpenFile(const std::filesystem::path& file);

    QMainWindow* window() const;
    QTabWidget* tabWidget() const;
    int lastSelectedTab() const;
    void bringBoardTabForward();

    connection::ui::LogOnTab* logOnTab() const;
    console::ui::MainViewTab* mainView() const;
    console::ui::ChannelsTab* channelsTab() const;
    board::ui::BoardTab* boardTab() const;
    settings::ui::SettingsTab* settingsTab() const;
    console::ui::PopupController* popupController() const { return popups_.get(); }

    settings::SharedSettings* settings() { return &settings_; }
    session::ChatLog* chatLog() { return &chatLog_; }
    console::ChatColors& chatColors() { return chatColors_; }
    connection::Connection& connection() { return *connection_; }
    protocol::ServerParser& parser() { return connection_->parser(); }
    bool shownAddBoardMessage() const { return shownAddBoardMessage_; }

private:
    void buildConnection();
    void buildWindow();
    board::ui::BoardTab* buildBoardTab();
    // Opens a link from server text in the browser when it is a page of the site.
    void openSiteLink(const std::string& url) const;
    bool importFile(const std::filesystem::path& file);
    session::GameState& currentGame();

    // The Re-Connect tab's buttons.
    void connectClicked(
        const std::string& name, const std::string& password, bool alternate) override;
    std::string plainDomainTitle() const override;
    void tellNoServerAddress(const connection::HostChoice& host);

    platform::Folders folders_;
    platform::UserDefaults& defaults_;
    platform::Dispatcher& dispatcher_;
    ApplicationOptions options_;

    settings::SharedSettings settings_;
    settings::SettingsStorage storage_;
    // What the chat screens and the seek panels remember while the program runs.
    console::ChatScreensMemory chatScreens_;
    seeks::SeekScreensMemory seekScreens_;
    console::ChatColors chatColors_;
    session::ChatLog chatLog_;
    session::ChatLog gameChatLog_;
    std::shared_ptr<session::GameState> initialGame_;
    session::SeekGraphData seeks_;
    session::EventList events_;
    session::GameList gameList_;
    session::TournamentList tournaments_;
    session::TournamentBotInfo tournamentBot_;
    std::shared_ptr<const quorix::EngineBooks> engineBooks_;
    std::unique_ptr<platform::SoundPlayer> sounds_;
    std::unique_ptr<platform::ScreenSaverInhibitor> screenSaver_;
    // One image cache for every board, and what the video lists fetch with and keep.
    std::unique_ptr<chessboard::ui::BoardImageCache> images_;
    std::unique_ptr<seeks::ui::FeedNetworkFetcher> feedNetwork_;
    seeks::ui::VideoThumbnailCache thumbnails_;
    std::unique_ptr<connection::Connection> connection_;
    std::unique_ptr<console::ui::PopupController> popups_;
    std::unique_ptr<BoardTabPanelFactories> panelFactories_;
    std::unique_ptr<SmallBoards> smallBoards_;
    std::unique_ptr<MainWindow> window_;
    // Made with the window, whose tabs it tells; goes before it.
    std::unique_ptr<Presenter> presenter_;
    bool shownAddBoardMessage_ = false;
};

} // namespace corvane::shell::ui
