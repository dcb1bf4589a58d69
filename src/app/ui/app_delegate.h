// The application delegate: it builds the window with its five tabs (Re-Connect, Main View,
// Channels or Split Chat, Board, Settings; tab bar at the bottom), has the Main View's builder
// make the shared objects before any tab exists, hands each tab its objects, tells the tabs when
// the user moves between them, and copies files opened with the program into the documents
// folder. Other parts of the window reach the popup queue, tournament objects, current socket,
// settings and main chat log through it. Everything here runs on the main thread.
#pragma once

#include "app/ui/chat_policy_protocols.h"
#include "app/ui/tab_switch.h"
#include "platform/dispatch.h"
#include "platform/folders.h"
#include "platform/server_socket.h"
#include "platform/user_defaults.h"
#include "protocol/parser_views.h"
#include "session/chat_log.h"
#include "session/tournament_bot_info.h"
#include "session/tournament_list.h"
#include "settings/shared_settings.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QVariantMap>
#include <memory>

class QMainWindow;
class QTabWidget;
class QUrl;

namespace corvane::console::ui {
class PopupController;
class ViewControllerTab1;
} // namespace corvane::console::ui
namespace corvane::board::ui {
class BoardViewController;
}
namespace corvane::settings::ui {
class SettingsTab;
}

namespace corvane::app::ui {

class ConnectViewController;
class ViewController;

class AppDelegate : public QObject, public protocol::TabBarView, private TabSwitchHost {
    Q_OBJECT
public:
    AppDelegate(platform::Folders folders, platform::UserDefaults& defaults,
        platform::Dispatcher& dispatcher);
    ~AppDelegate() override;

    // The launch sequence; the window is shown with the Re-Connect tab. Always true.
    bool applicationDidFinishLaunching();
    // The user selected tab `index` (also the one already shown).
    void tabBarControllerDidSelectViewController(int index);

    void setUpBoard() override;
    void setupSplitTabToAppear() override;
    void removeBoardSubViews() override;

    // A file handed to the program (command line or file-open event): copied into the
    // documents folder, then the Board tab offers it. A URL that is not a local file is ignored.
    // Always true.
    bool applicationHandleOpenURL(const QUrl& url);
    // The copy alone; false, after an alert, when nothing was copied.
    bool handleOpenURL(const QUrl& url);

    platform::ServerSocket* getSocket() const { return s_; }
    // Also hands the socket to the popup queue.
    void setSocket(platform::ServerSocket* socket);

    // The desktop never reports the notched phone, so tab titles sit 5 points higher.
    static bool IsiPhoneX() { return false; }
    static int getStatusBarHeight() { return IsiPhoneX() ? 30 : 20; }

    QMainWindow* window() const { return window_.get(); }
    QTabWidget* mainTabBarController() const { return mainTabBarController_; }
    int lastSelectedTab() const { return lastSelectedTab_; }
    void setLastSelectedTab(int index) { lastSelectedTab_ = index; }
    int getCurrentTab() const;
    // Selects a tab from code: no tab calls are made; the caller makes those it needs.
    void selectTab(int index);

    // The parser's view of the tab bar.
    protocol::Tab selectedTab() const override;
    // The user's own game started: unless the Board tab is shown, the shown tab is remembered as
    // the last selected one, and the Board tab is selected, prepared and told it appeared.
    void bringBoardTabForward() override;

    console::ui::PopupController* popupController() const { return popupController_.get(); }
    session::TournamentList* tournDataObject() const { return tournDataObject_.get(); }
    session::TournamentBotInfo* tournInfo() const { return tournInfo_.get(); }
    settings::SharedSettings* mySettings() const { return mySettings_; }
    void setMySettings(settings::SharedSettings* settings) { mySettings_ = settings; }
    session::ChatLog* chatLog() const { return chatLog_; }
    void setChatLog(session::ChatLog* log) { chatLog_ = log; }
    QVariantMap& fileDictionary() { return fileDictionary_; }
    QHash<QString, QPixmap>& videoImagesDictonary() { return videoImagesDictonary_; }
    bool shownAddBoardMessage() const { return shownAddBoardMessage_; }
    void setShownAddBoardMessage(bool shown) { shownAddBoardMessage_ = shown; }
    const QFont& tabBarItemFont() const { return tabBarItemFont_; }

    const platform::Folders& folders() const { return folders_; }
    platform::UserDefaults& userDefaults() const { return defaults_; }
    platform::Dispatcher& dispatcher() const { return dispatcher_; }

    ConnectViewController* connectViewController() const { return connectViewController_; }
    ViewController* viewController() const { return viewController_; }
    console::ui::ViewControllerTab1* viewControllerTab1() const { return viewControllerTab1_; }
    board::ui::BoardViewController* boardViewController() const { return boardViewController_; }
    settings::ui::SettingsTab* settingsTab() const { return settingsTab_; }

protected:
    // Files the desktop hands over while the program runs arrive as file-open events.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupTabBarController();
    void addTab(QWidget* tab);
    void styleTabBar();

    platform::qt::TabController& tabController(int index) override;
    void prepareSplitTab() override;
    void refreshMainConsole() override;
    void removeAllVisiblePopups() override;
    void addAllPopups() override;

    platform::Folders folders_;
    platform::UserDefaults& defaults_;
    platform::Dispatcher& dispatcher_;

    std::unique_ptr<QMainWindow> window_;
    QTabWidget* mainTabBarController_ = nullptr;
    ConnectViewController* connectViewController_ = nullptr;
    ViewController* viewController_ = nullptr;
    console::ui::ViewControllerTab1* viewControllerTab1_ = nullptr;
    board::ui::BoardViewController* boardViewController_ = nullptr;
    settings::ui::SettingsTab* settingsTab_ = nullptr;
    // Set while code changes the selected tab, so that the change makes no tab calls.
    bool selectingInCode_ = false;

    int lastSelectedTab_ = noTab;
    std::unique_ptr<console::ui::PopupController> popupController_;
    std::unique_ptr<session::TournamentList> tournDataObject_;
    std::unique_ptr<session::TournamentBotInfo> tournInfo_;
    settings::SharedSettings* mySettings_ = nullptr;
    session::ChatLog* chatLog_ = nullptr;
    platform::ServerSocket* s_ = nullptr;
    // Hands the chat-policy dialogs' commands opened over the Channels tab back to that tab.
    std::unique_ptr<BlockReportProtocol> channelsBlockReport_;
    QVariantMap fileDictionary_;
    QHash<QString, QPixmap> videoImagesDictonary_;
    bool shownAddBoardMessage_ = false;
    QFont tabBarItemFont_;
};

} // namespace corvane::app::ui
