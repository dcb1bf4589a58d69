#include "shell/ui/main_window.h"

#include "board/ui/board_tab.h"
#include "connection/ui/log_on_tab.h"
#include "console/ui/channels_tab.h"
#include "console/ui/main_view_tab.h"
#include "console/ui/popup_controller.h"
#include "platform/qt/accessible_tab_bar.h"
#include "platform/qt/combo_box_accessible.h"
#include "platform/qt/control_accessible.h"
#include "platform/qt/focus_proxy_accessible.h"
#include "platform/qt/focus_within.h"
#include "platform/qt/in_sight.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/menu_item_accessible.h"
#include "settings/ui/settings_tab.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileOpenEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace corvane::shell::ui {

namespace {
    constexpr const char* scrollBarStyle
        = "QScrollBar { background: #e4e4e4; border: none; }"
          "QScrollBar:vertical { width: 14px; }"
          "QScrollBar:horizontal { height: 14px; }"
          "QScrollBar::handle { background: #7a7a7a; border-radius: 4px; }"
          "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: #505050; }"
          "QScrollBar::handle:vertical { min-height: 24px; margin: 2px 3px; }"
          "QScrollBar::handle:horizontal { min-width: 24px; margin: 3px 2px; }"
          "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; }"
          "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";
}

MainWindow::MainWindow(Tabs tabs, console::ui::PopupController& popups, Hooks hooks)
    : tabs_(tabs)
    , popups_(popups)
    , hooks_(std::move(hooks))
    , window_(std::make_unique<QMainWindow>())
{
    window_->setWindowTitle(QStringLiteral("Corvane Chess"));
    placeWindow();
    fitToScreen();
    auto* quit = new QAction(window_.get());
    // Spelt out: the desktop's own quit binding is not known on every platform theme.
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::ApplicationShortcut);
    connect(quit, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    window_->addAction(quit);
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window_->setPalette(palette);
    // PGN files dropped on the window are imported as files named on the command line are.
    window_->setAcceptDrops(true);

    selectingInCode_ = true;
    platform::qt::installTabBarAccessibility();
    platform::qt::installFocusProxyAccessibility();
    platform::qt::installComboBoxAccessibility();
    platform::qt::installMenuItemAccessibility();
    platform::qt::installControlAccessibility();
    platform::qt::keepKeyboardInSight();
    tabWidget_ = new QTabWidget;
    tabWidget_->setTabPosition(QTabWidget::South);
    tabWidget_->setDocumentMode(true);
    styleTabBar();
    for (QWidget* tab : std::initializer_list<QWidget*> {
             tabs_.logOn, tabs_.mainView, tabs_.channels, tabs_.board, tabs_.settings })
        addTab(tab);
    // Below its least size (a small screen) a page scrolls above the tab bar, which stays in
    // sight; a tab that needs more room says so by its minimum size hint.
    for (int i = 0; i < tabWidget_->count(); ++i) {
        QWidget* tab = static_cast<QScrollArea*>(tabWidget_->widget(i))->widget();
        tab->setMinimumSize(leastPageSize().expandedTo(tab->minimumSizeHint()));
    }
    window_->setCentralWidget(tabWidget_);
    popups_.setTabBar(tabWidget_);
    selectingInCode_ = false;

    tabWidget_->tabBar()->setAccessibleName(platform::qt::localizedText("Tabs"));
    nameShownPage();
    connect(tabWidget_, &QTabWidget::currentChanged, this, [this](int index) {
        nameShownPage();
        if (!selectingInCode_)
            tabBarControllerDidSelectViewController(index);
        // The page shown takes the keyboard back from the page left, as Qt hands it on, unless
        // the control that last had it there has gone out of sight meanwhile.
        const QWidget* focused = QApplication::focusWidget();
        if ((std::exchange(clickedAwayFromBar_, false) && focused == nullptr)
            || (focused != nullptr && !focused->isVisible()))
            focusPage(index);
    });
    connect(tabWidget_->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        // A click on the tab already shown changes nothing in the tab widget but is still a
        // selection: the tab is told it disappears and appears again.
        if (index == tabWidget_->currentIndex()) {
            tabBarControllerDidSelectViewController(index);
            return;
        }
        // A click opens a page for the pointer's user: the keyboard goes into it, as it does
        // from the page left, and does not stay on the bar (arrowing along the bar keeps it).
        QTabBar* bar = tabWidget_->tabBar();
        if (index >= 0 && bar->hasFocus()) {
            bar->clearFocus();
            clickedAwayFromBar_ = true;
        }
    });
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    saveGeometry();
}

void MainWindow::placeWindow()
{
    if (hooks_.geometryStore != nullptr) {
        if (const auto stored = hooks_.geometryStore->value(geometryKey)) {
            const auto geometry = QByteArray::fromBase64(
                QByteArray::fromStdString(*stored), QByteArray::AbortOnBase64DecodingErrors);
            if (!geometry.isEmpty() && window_->restoreGeometry(geometry))
                return;
        }
    }
    // The designed size where the screen has room for it, else what the screen has room for.
    QSize size(1024, 768);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        size = size.boundedTo(room.size() * 9 / 10);
        window_->resize(size);
        window_->move(room.center() - QPoint(size.width() / 2, size.height() / 2));
        return;
    }
    window_->resize(size);
}

void MainWindow::fitToScreen()
{
    const QScreen* screen = window_->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    // The title bar and borders, once the window has them.
    const QSize frame = window_->frameGeometry().size() - window_->size();
    const QSize space = (room.size() - frame).expandedTo(QSize(1, 1));
    window_->setMinimumSize(minimumSize().boundedTo(space));
    window_->resize(window_->size().boundedTo(space));
    // The whole window on the screen, its title bar first.
    const QRect outer = window_->frameGeometry();
    const int x = std::clamp(
        outer.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
    const int y = std::clamp(
        outer.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
    if (x != outer.x() || y != outer.y())
        window_->move(x, y);
}

void MainWindow::saveGeometry()
{
    if (hooks_.geometryStore == nullptr)
        return;
    hooks_.geometryStore->setValue(geometryKey, window_->saveGeometry().toBase64().toStdString());
    hooks_.geometryStore->synchronize();
}

void MainWindow::show()
{
    lastSelectedTab_ = noTab;
    window_->show();
    fitToScreen();
    window_->activateWindow();
    if (tabWidget_->currentIndex() == reConnectIndex)
        tabs_.logOn->tabShown(true);
}

void MainWindow::addTab(QWidget* tab)
{
    // The scroll area brings a control that takes the keyboard into sight; only the controls
    // inside take the keyboard.
    auto* page = new QScrollArea;
    page->setFrameShape(QFrame::NoFrame);
    page->setFocusPolicy(Qt::NoFocus);
    page->setWidgetResizable(true);
    page->setWidget(tab);
    // Qt's own style draws a thumb nearly as long as its track in the track's own light grey,
    // so the short free part of the track reads as the thumb; the thumb is drawn dark instead.
    for (QScrollBar* bar : { page->verticalScrollBar(), page->horizontalScrollBar() })
        bar->setStyleSheet(QString::fromLatin1(scrollBarStyle));
    const int index = tabWidget_->addTab(page, tab->windowTitle());
    tabWidget_->tabBar()->setAccessibleTabName(index, tab->windowTitle());
    // Tabs retitle themselves (the Channels tab follows the channel-list setting).
    connect(tab, &QWidget::windowTitleChanged, this, [this, page](const QString& title) {
        const int at = tabWidget_->indexOf(page);
        tabWidget_->setTabText(at, title);
        tabWidget_->tabBar()->setAccessibleTabName(at, title);
        nameShownPage();
    });
}

void MainWindow::focusPage(int index)
{
    QWidget* page = tabWidget_->widget(index);
    if (page == nullptr)
        return;
    QWidget* last = page->focusWidget();
    if (last != nullptr && last->isVisible() && last->isEnabled())
        last->setFocus(Qt::TabFocusReason);
    else
        platform::qt::moveFocusWithin(page, true);
}

void MainWindow::nameShownPage()
{
    // A reader that enters the pages hears which one is shown.
    if (auto* pages = tabWidget_->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
        pages->setAccessibleName(tabWidget_->tabText(tabWidget_->currentIndex()));
}

void MainWindow::styleTabBar()
{
    tabBarItemFont_ = QFont(QStringLiteral("Arial"));
    // UIKit points are device-independent pixels.
    tabBarItemFont_.setPixelSize(18);
    QTabBar* bar = tabWidget_->tabBar();
    bar->setFont(tabBarItemFont_);
    // The title sits 5 points above the tab's centre.
    const int offset = -5;
    const int padding = 6;
    bar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: %1px 18px %2px 18px; }")
                           .arg(std::max(0, padding + offset))
                           .arg(padding - offset));
}

void MainWindow::tabBarControllerDidSelectViewController(int index)
{
    // Settings are changed on their own tab, so the boards read them again once it is left.
    if (lastSelectedTab_ == settingsIndex && index != settingsIndex && hooks_.settingsLeft)
        hooks_.settingsLeft();
    lastSelectedTab_ = switchTab(*this, lastSelectedTab_, index);
}

int MainWindow::getCurrentTab() const
{
    return tabWidget_->currentIndex();
}

void MainWindow::selectTab(int index)
{
    selectingInCode_ = true;
    tabWidget_->setCurrentIndex(index);
    selectingInCode_ = false;
}

void MainWindow::bringBoardTabForward()
{
    if (getCurrentTab() == boardIndex)
        return;
    lastSelectedTab_ = getCurrentTab();
    selectTab(boardIndex);
    setUpBoard();
    tabs_.board->tabShown(true);
}

void MainWindow::returnToLogOn()
{
    selectTab(reConnectIndex);
    lastSelectedTab_ = reConnectIndex;
    tabs_.mainView->tabAboutToHide(true);
    tabs_.mainView->tabHidden(true);
    tabs_.logOn->tabShown(true);
}

void MainWindow::applicationHandleOpenURL(const QUrl& url)
{
    if (!url.isLocalFile())
        return;
    const QByteArray name = QFile::encodeName(url.toLocalFile());
    openFile(std::filesystem::path(name.toStdString()));
}

void MainWindow::openFile(const std::filesystem::path& file)
{
    if (!hooks_.importFile || !hooks_.importFile(file))
        return;
    if (tabWidget_->currentIndex() != boardIndex) {
        // lastSelectedTab stays: the next user switch makes the old tab's disappear calls.
        selectTab(boardIndex);
        setUpBoard();
    }
    tabs_.board->loadPgnView();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_.get() && event->type() == QEvent::Close)
        saveGeometry();
    if (event->type() == QEvent::FileOpen) {
        applicationHandleOpenURL(static_cast<QFileOpenEvent*>(event)->url());
        return true;
    }
    if (watched == window_.get() && event->type() == QEvent::DragEnter) {
        // Only files are taken: text dragged over the window is left to the input boxes.
        auto* drag = static_cast<QDragEnterEvent*>(event);
        const auto urls = drag->mimeData()->urls();
        if (!urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl& url) {
                return url.isLocalFile();
            }))
            drag->acceptProposedAction();
        return true;
    }
    if (watched == window_.get() && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const auto urls = drop->mimeData()->urls();
        drop->acceptProposedAction();
        // Each dropped file is imported; the browser shows the last one.
        for (const QUrl& url : urls)
            applicationHandleOpenURL(url);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

platform::TabController& MainWindow::tabController(int index)
{
    switch (index) {
    case reConnectIndex:
        return *tabs_.logOn;
    case mainViewIndex:
        return *tabs_.mainView;
    case channelsIndex:
        return *tabs_.channels;
    case boardIndex:
        return *tabs_.board;
    default:
        return *tabs_.settings;
    }
}

void MainWindow::removeBoardSubViews()
{
    tabs_.board->removeBoardSubViews();
}

void MainWindow::setUpBoard()
{
    tabs_.board->setUpBoard();
}

void MainWindow::setupSplitTabToAppear()
{
    showSplitTab(*this);
}

void MainWindow::prepareSplitTab()
{
    if (hooks_.prepareChannelsTab)
        hooks_.prepareChannelsTab();
}

void MainWindow::refreshMainConsole()
{
    tabs_.mainView->update();
}

void MainWindow::removeAllVisiblePopups()
{
    popups_.removeAllVisiblePopups();
}

void MainWindow::addAllPopups()
{
    popups_.addAllPopups();
}

} // namespace corvane::shell::ui
