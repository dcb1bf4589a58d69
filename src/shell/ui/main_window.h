// The main window: the five tabs (Re-Connect, Main View, Channels or Split Chat, Board, Settings;
// tab bar at the bottom), which tab is shown, and what each tab is told when the user moves
// between them. Files the desktop opens with the program arrive here as file-open events and
// are handed to the importer. The window opens where it was left (else at a size that fits the
// screen), never larger than the screen's free area, and can be resized down to the smallest
// size at which every screen keeps its designed layout; on a screen smaller than that each page
// lays itself out for the room it has, down to its least size, under which it scrolls above the
// tab bar, which stays in sight. Each page is the tab inside its scroll area. Ctrl+Q quits. Main
// thread only.
#pragma once

#include "platform/user_defaults.h"
#include "shell/tab_switch.h"
#include "shell/ui/shown_tab.h"

#include <QFont>
#include <QObject>
#include <QSize>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

class QMainWindow;
class QTabWidget;
class QUrl;
class QWidget;

namespace corvane::board::ui {
class BoardTab;
}
namespace corvane::connection::ui {
class LogOnTab;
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

class MainWindow : public QObject, public ShownTab, private TabSwitchHost {
    Q_OBJECT
public:
    struct Tabs {
        connection::ui::LogOnTab* logOn = nullptr;
        console::ui::MainViewTab* mainView = nullptr;
        console::ui::ChannelsTab* channels = nullptr;
        board::ui::BoardTab* board = nullptr;
        settings::ui::SettingsTab* settings = nullptr;
    };
    struct Hooks {
        // The Channels tab is about to appear: it takes the session and the font size.
        std::function<void()> prepareChannelsTab;
        // A file handed to the program, by the bytes of its name; true when it was imported.
        std::function<bool(const std::filesystem::path&)> importFile;
        // Where the window's place and size are kept between runs; none keeps nothing.
        platform::UserDefaults* geometryStore = nullptr;
        // The user left the Settings tab.
        std::function<void()> settingsLeft;
    };

    // The smallest window in which every screen shows its names, clocks, rows and controls
    // uncovered at their designed sizes; it fits a 1024 x 768 screen. A smaller screen's window
    // is as large as the screen lets it be.
    static QSize minimumSize() { return { 880, 620 }; }
    // The least page: every page lays itself out whole down to this size, so that a window on an
    // 800 x 600 screen, also inside a window manager's frame, shows it whole and never scrolls
    // sideways. A smaller page scrolls.
    static QSize leastPageSize() { return { 640, 420 }; }

    // The stored key of the window's place and size.
    static constexpr std::string_view geometryKey = "WindowGeometry";

    MainWindow(Tabs tabs, console::ui::PopupController& popups, Hooks hooks);
    ~MainWindow() override;

    // The window appears with the Re-Connect tab.
    void show();

    // The user selected tab `index` (also the one already shown).
    void tabBarControllerDidSelectViewController(int index);
    // Selects a tab from code: no tab calls are made; the caller makes those it needs.
    void selectTab(int index);
    int getCurrentTab() const override;
    int lastSelectedTab() const { return lastSelectedTab_; }
    void setLastSelectedTab(int index) { lastSelectedTab_ = index; }
    // The user's own game started: unless the Board tab is shown, the shown tab is remembered as
    // the last selected one, and the Board tab is selected, prepared and told it appeared.
    void bringBoardTabForward() override;
    // The server refused the log-on: the Re-Connect tab is selected and told it appeared, and
    // the Main View is told here that it disappeared, so the next switch tells it nothing.
    void returnToLogOn() override;

    // A file handed to the program (command line or file-open event): imported, then the Board
    // tab offers it. A URL that is not a local file is ignored.
    void applicationHandleOpenURL(const QUrl& url);
    void openFile(const std::filesystem::path& file);

    QMainWindow* window() const { return window_.get(); }
    QTabWidget* tabWidget() const { return tabWidget_; }
    const Tabs& tabs() const { return tabs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addTab(QWidget* tab);
    // Gives the keyboard to the page at `index`: to the control that had it there last, else to
    // the page's first control.
    void focusPage(int index);
    // The pages are named by the title of the tab shown.
    void nameShownPage();
    void styleTabBar();
    void placeWindow();
    // Shrinks and moves the window into the screen's free area.
    void fitToScreen();
    void saveGeometry();

    platform::TabController& tabController(int index) override;
    void removeBoardSubViews() override;
    void setUpBoard() override;
    void setupSplitTabToAppear() override;
    void prepareSplitTab() override;
    void refreshMainConsole() override;
    void removeAllVisiblePopups() override;
    void addAllPopups() override;

    Tabs tabs_;
    console::ui::PopupController& popups_;
    Hooks hooks_;
    std::unique_ptr<QMainWindow> window_;
    QTabWidget* tabWidget_ = nullptr;
    QFont tabBarItemFont_;
    // Set while code changes the selected tab, so that the change makes no tab calls.
    bool selectingInCode_ = false;
    // Set while a click on a tab takes the keyboard from the bar into the page it opens.
    bool clickedAwayFromBar_ = false;
    int lastSelectedTab_ = noTab;
};

} // namespace corvane::shell::ui
