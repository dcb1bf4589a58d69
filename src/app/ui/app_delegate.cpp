/*
 * Builds the main window and routes tab changes, opened files and shared objects between its tabs.
 * The constructor makes only an empty window; applicationDidFinishLaunching builds the tabs, and
 * methods that reach a tab or the tab widget need it to have run. A tab change by the user goes
 * through tabBarControllerDidSelectViewController to switchTab, which gets this object as its
 * host. A change made in code goes through selectTab, which silences that path, so its callers
 * prepare the tab themselves. Opened files arrive through the event filter, are copied, and then
 * bring the Board tab forward.
 */
#include "app/ui/app_delegate.h"

#include "app/file_import.h"
#include "app/ui/connect_view_controller.h"
#include "app/ui/view_controller.h"
#include "board/ui/board_view_controller.h"
#include "console/ui/popup_controller.h"
#include "console/ui/view_controller_tab1.h"
#include "platform/qt/alert.h"
#include "platform/qt/localized_text.h"
#include "platform/system_log.h"
#include "settings/ui/settings_tab.h"

#include <QApplication>
#include <QFileOpenEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>
#include <variant>

namespace corvane::app::ui {

using platform::qt::localizedText;

namespace {

    // Stands in for the Channels tab where a BlockReportProtocol is wanted. The QPointer becomes
    // null when the tab is deleted, so a command that arrives later is dropped instead of reaching
    // a dead widget.
    class ChannelsBlockReport : public BlockReportProtocol {
    public:
        explicit ChannelsBlockReport(console::ui::ViewControllerTab1* tab)
            : tab_(tab)
        {
        }
        void sendBlockReport(const std::string& command) override
        {
            if (tab_)
                tab_->sendBlockReport(command);
        }

    private:
        QPointer<console::ui::ViewControllerTab1> tab_;
    };

    QString failureMessage(const FileImportFailure& failure)
    {
        switch (failure.error) {
        case FileImportError::NotAFile:
            return localizedText("The file could not be read.");
        case FileImportError::NoFreeName:
            return localizedText("The documents folder already holds a file of this name and all "
                                 "its numbered copies. Nothing was imported.");
        // Leaves the switch for the general text below. With no default case, compilers that check
        // enum switches can point out an error value added later.
        case FileImportError::CopyFailed:
            break;
        }
        return localizedText("The file could not be copied into the documents folder. Nothing was "
                             "imported.");
    }

} // namespace

AppDelegate::AppDelegate(
    platform::Folders folders, platform::UserDefaults& defaults, platform::Dispatcher& dispatcher)
    : folders_(std::move(folders))
    , defaults_(defaults)
    , dispatcher_(dispatcher)
    , window_(std::make_unique<QMainWindow>())
{
    window_->setWindowTitle(QStringLiteral("Corvane Chess"));
    window_->resize(1024, 768);
    // The filter sits on the application object, so a QApplication must exist before this object
    // is constructed.
    qApp->installEventFilter(this);
}

// Members are destroyed in reverse order of declaration, so without the explicit reset window_
// would outlive popupController_, tournInfo_ and channelsBlockReport_, to which the Channels tab
// was given raw pointers.
AppDelegate::~AppDelegate()
{
    qApp->removeEventFilter(this);
    // The tabs point at the model objects the Main View owns: the window goes first.
    window_.reset();
}

bool AppDelegate::applicationDidFinishLaunching()
{
    lastSelectedTab_ = noTab;
    fileDictionary_.clear();
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window_->setPalette(palette);
    setupTabBarController();
    window_->show();
    window_->activateWindow();
    shownAddBoardMessage_ = false;
    // The first tab became current while the tabs were being built, before any listener was
    // connected, so its appear call has to be made here by hand.
    if (mainTabBarController_->currentIndex() == reConnectTab)
        connectViewController_->tabDidAppear(true);
    return true;
}

void AppDelegate::setupTabBarController()
{
    tabBarItemFont_ = QFont(QStringLiteral("Arial"));
    // UIKit points are device-independent pixels.
    tabBarItemFont_.setPixelSize(18);
    videoImagesDictonary_.clear();

    popupController_ = console::ui::PopupController::initNewController();
    tournDataObject_ = std::make_unique<session::TournamentList>();
    tournInfo_ = std::make_unique<session::TournamentBotInfo>();

    // initializeVars hands the popup queue the settings, so the queue must exist first.
    viewController_ = new ViewController(*this);
    // This must come before mySettings(), consoleManager() and the other getters below are read,
    // because their results are handed to the tabs as plain pointers.
    viewController_->initializeVars();
    viewController_->setSocket(s_);
    popupController_->setSocket(s_);

    selectingInCode_ = true;
    mainTabBarController_ = new QTabWidget;
    mainTabBarController_->setTabPosition(QTabWidget::South);
    mainTabBarController_->setDocumentMode(true);
    styleTabBar();

    settings::SharedSettings* settings = viewController_->mySettings();
    console::ChatColors* manager = viewController_->consoleManager();

    connectViewController_ = new ConnectViewController;
    connectViewController_->setMySettings(settings);
    connectViewController_->setStorage(viewController_->settingsStorage());
    connectViewController_->setDelegate(viewController_);
    // The order of the addTab calls fixes each tab's index. It has to agree with the constants
    // tabController switches on and with the numbering of protocol::Tab, to which selectedTab
    // casts.
    addTab(connectViewController_);

    addTab(viewController_);

    viewControllerTab1_ = new console::ui::ViewControllerTab1;
    viewControllerTab1_->updateTitle(settings->useChannelsList());
    viewControllerTab1_->setMySettings(settings);
    viewControllerTab1_->setConsoleManager(manager);
    viewControllerTab1_->setSocket(s_);
    viewControllerTab1_->setChatLog(chatLog_);
    viewControllerTab1_->setTournInfo(tournInfo_.get());
    viewControllerTab1_->setPopupController(popupController_.get());
    channelsBlockReport_ = std::make_unique<ChannelsBlockReport>(viewControllerTab1_);
    // The hooks look up viewController_ and channelsBlockReport_ through this when they are
    // called, not now. Both launch hooks pass the adapter, so commands from those dialogs return
    // to the Channels tab and not to the Main View.
    viewControllerTab1_->setShellHooks({
        .shownAddBoardMessage = [this] { return shownAddBoardMessage_; },
        .setShownAddBoardMessage = [this] { shownAddBoardMessage_ = true; },
        .launchBlock =
            [this](const std::string& name) {
                viewController_->launchBlockFor(
                    name, viewControllerTab1_, channelsBlockReport_.get());
            },
        .launchReport =
            [this](const std::string& name) {
                viewController_->launchReportFor(
                    name, viewControllerTab1_, channelsBlockReport_.get());
            },
        .openLink = {},
    });
    manager->setMyfont({ "Courier", settings->fontSize() });
    viewControllerTab1_->setFontSize(static_cast<int>(settings->fontSize()));
    // A new title travels in two steps: setWindowTitle here raises windowTitleChanged, and the
    // connection made in addTab then rewrites the tab's text. The QPointer covers a title that
    // arrives after the tab is deleted.
    viewController_->settingsStorage()->setTabTitleListener(
        [tab = QPointer(viewControllerTab1_)](const std::string& title) {
            if (tab)
                tab->setWindowTitle(QString::fromStdString(title));
        });
    addTab(viewControllerTab1_);

    boardViewController_ = new board::ui::BoardViewController;
    boardViewController_->setMySettings(settings);
    boardViewController_->setTopGamesList(viewController_->topGamesList());
    boardViewController_->setGraphData(viewController_->graphData());
    boardViewController_->setChatLog(viewController_->gameChatLog());
    addTab(boardViewController_);

    settingsTab_ = new settings::ui::SettingsTab([this, manager] {
        viewController_->settingsStorage()->loadAllSettings();
        manager->loadColors();
    });
    addTab(settingsTab_);

    // The tab widget was created without a parent. From here the window owns it, and through it
    // the tabs, so resetting window_ deletes them all.
    window_->setCentralWidget(mainTabBarController_);
    popupController_->setTabBar(mainTabBarController_);
    selectingInCode_ = false;

    connect(mainTabBarController_, &QTabWidget::currentChanged, this, [this](int index) {
        if (!selectingInCode_)
            tabBarControllerDidSelectViewController(index);
    });
    // A click on the tab already shown changes nothing in the tab widget but is still a
    // selection: the tab is told it disappears and appears again.
    connect(mainTabBarController_->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        // The bar reports a click before it moves the selection. A click on another tab therefore
        // differs from the current index and is left to currentChanged, which keeps it from being
        // handled twice. A click beside the tabs gives -1 and matches none.
        if (index == mainTabBarController_->currentIndex())
            tabBarControllerDidSelectViewController(index);
    });
}

// The title is read at the moment of adding, so a tab should have its window title by then; later
// changes come through the connection. That looks the index up by widget each time instead of
// keeping the number.
void AppDelegate::addTab(QWidget* tab)
{
    const int index = mainTabBarController_->addTab(tab, tab->windowTitle());
    mainTabBarController_->tabBar()->setAccessibleTabName(index, tab->windowTitle());
    // Tabs retitle themselves (the Channels tab follows the channel-list setting).
    connect(tab, &QWidget::windowTitleChanged, this, [this, tab](const QString& title) {
        const int at = mainTabBarController_->indexOf(tab);
        mainTabBarController_->setTabText(at, title);
        mainTabBarController_->tabBar()->setAccessibleTabName(at, title);
    });
}

void AppDelegate::styleTabBar()
{
    QTabBar* bar = mainTabBarController_->tabBar();
    bar->setFont(tabBarItemFont_);
    // The title sits off the tab's centre by the offset of the device: up 5, or down 2 on the
    // notched phone.
    const int offset = IsiPhoneX() ? 2 : -5;
    const int padding = 6;
    // Top and bottom padding always share 12 pixels here, so the offset moves the title without
    // changing the tab's height. Offset -5 gives 1 above and 11 below; offset 2 gives 8 and 4. The
    // max keeps the top from going negative should an offset fall below -6.
    bar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: %1px 18px %2px 18px; }")
                           .arg(std::max(0, padding + offset))
                           .arg(padding - offset));
}

void AppDelegate::tabBarControllerDidSelectViewController(int index)
{
    // The returned index is kept as the tab being left at the next switch.
    lastSelectedTab_ = switchTab(*this, lastSelectedTab_, index);
}

int AppDelegate::getCurrentTab() const
{
    return mainTabBarController_->currentIndex();
}

protocol::Tab AppDelegate::selectedTab() const
{
    return static_cast<protocol::Tab>(getCurrentTab());
}

void AppDelegate::bringBoardTabForward()
{
    if (getCurrentTab() == boardTab)
        return;
    // Read before selectTab, after which getCurrentTab would already answer boardTab.
    lastSelectedTab_ = getCurrentTab();
    selectTab(boardTab);
    setUpBoard();
    boardViewController_->tabDidAppear(true);
}

void AppDelegate::selectTab(int index)
{
    // setCurrentIndex emits currentChanged before it returns, so the flag needs to be up only
    // around this one call.
    selectingInCode_ = true;
    mainTabBarController_->setCurrentIndex(index);
    selectingInCode_ = false;
}

void AppDelegate::setUpBoard()
{
    // setupTabBarController gives the board its settings, games, graph and chat log but not the
    // console manager, so code that selects the Board tab calls this too.
    boardViewController_->setConsoleManager(viewController_->consoleManager());
    // After the current event, as the tab switch that called this has shown the tab by then.
    QPointer<QWidget> board = boardViewController_;
    dispatcher_.postToMain([board] {
        if (board)
            board->update();
    });
}

void AppDelegate::setupSplitTabToAppear()
{
    showSplitTab(*this);
}

void AppDelegate::removeBoardSubViews()
{
    using Board = board::ui::BoardViewController;
    // Each row pairs the getter and setter of one overlay slot, so the loop treats them alike;
    // another overlay needs only another row.
    const std::pair<QWidget* (Board::*)() const, void (Board::*)(QWidget*)> overlaySlots[] = {
        { &Board::topGamesView, &Board::setTopGamesView },
        { &Board::videosView, &Board::setVideosView },
    };
    for (const auto& [get, set] : overlaySlots) {
        QWidget* view = (boardViewController_->*get)();
        // A view without a parent is not placed on the board; it and its slot are left as they
        // are.
        if (view && view->parentWidget()) {
            view->hide();
            view->setParent(nullptr);
            // Deletion waits for the event loop, so a view may be removed from within one of its
            // own handlers. Clearing the slot afterwards keeps the board from holding a pointer to
            // it.
            view->deleteLater();
            (boardViewController_->*set)(nullptr);
        }
    }
}

bool AppDelegate::applicationHandleOpenURL(const QUrl& url)
{
    // A failed copy has already shown its alert inside handleOpenURL, so the Board tab is left
    // alone.
    if (!url.isLocalFile() || !handleOpenURL(url))
        return true;
    if (mainTabBarController_->currentIndex() != boardTab) {
        // lastSelectedTab stays: the next user switch makes the old tab's disappear calls.
        selectTab(boardTab);
        setUpBoard();
    }
    boardViewController_->loadPgnView();
    return true;
}

bool AppDelegate::handleOpenURL(const QUrl& url)
{
    const auto result = importFile(url.toLocalFile().toStdString(), folders_.documents);
    if (const auto* failure = std::get_if<FileImportFailure>(&result)) {
        // The log gets the path and the technical detail, while the user sees only the general
        // text chosen by failureMessage.
        platform::systemLog(
            "import of " + url.toLocalFile().toStdString() + " failed: " + failure->detail);
        platform::qt::showAlert(
            window_.get(), localizedText("Could Not Import File"), failureMessage(*failure));
        return false;
    }
    return true;
}

void AppDelegate::setSocket(platform::ServerSocket* socket)
{
    s_ = socket;
    popupController_->setSocket(socket);
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        applicationHandleOpenURL(static_cast<QFileOpenEvent*>(event)->url());
        // Returning true ends the event's delivery; other events go on to their receivers.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

platform::qt::TabController& AppDelegate::tabController(int index)
{
    switch (index) {
    case reConnectTab:
        return *connectViewController_;
    case mainViewTab:
        return *viewController_;
    case splitTab:
        return *viewControllerTab1_;
    case boardTab:
        return *boardViewController_;
    // Any index other than the four above ends here, not just that of the settings tab.
    default:
        return *settingsTab_;
    }
}

void AppDelegate::prepareSplitTab()
{
    // setSocket passes a new socket only to the popup queue, so the Channels tab picks it up here,
    // along with the current font size. mySettings_ must have been set by then.
    viewControllerTab1_->setSocket(s_);
    viewControllerTab1_->setFontSize(static_cast<int>(mySettings_->fontSize()));
}

void AppDelegate::refreshMainConsole()
{
    viewController_->update();
}

void AppDelegate::removeAllVisiblePopups()
{
    popupController_->removeAllVisiblePopups();
}

void AppDelegate::addAllPopups()
{
    popupController_->addAllPopups();
}

} // namespace corvane::app::ui
