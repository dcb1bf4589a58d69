/*
 * Starts the real Application on a throwaway folder tree and checks what a user, a screen reader
 * and the disk see of it: the tabs and their titles, imported PGN files, the Board tab's overlays,
 * the chat log and page scrolling. A test may first store defaults, then calls launch(), and only
 * then may it use the tab helpers, which read through listener_. Input arrives as mouse clicks, Qt
 * events or direct calls; results are read from the widgets and the documents folder. TearDown
 * removes alerts and the Application before it deletes the folders.
 */
#include "shell/ui/application.h"
#include "shell/ui/main_window.h"

#include "board/ui/board_tab.h"
#include "console/ui/main_view_tab.h"
#include "offline/ui/play_screen.h"
#include "openings/ui/analysis_panel.h"
#include "openings/ui/book_list_view.h"
#include "openings/ui/explorer_screen.h"
#include "openings/ui/pgn_browser_view.h"
#include "openings/ui/row_list.h"
#include "platform/folders.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_dispatcher.h"
#include "support/local_network.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileOpenEvent>
#include <QFontInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using namespace corvane;
using corvane::testing::shownAlert;
using shell::ui::Application;
using shell::ui::MainWindow;

namespace {

// SetUp leaves listener_ null on purpose: a test can still change defaults_ before launch() builds
// the Application from them.
class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before launch() creates widgets, since the first test checks which font family
        // the tab bar really resolves to.
        platform::qt::installFontSubstitutions();
        // The random suffix gives each test its own root, so files left by another run do not take
        // the names an import expects to be free.
        root_ = fs::temp_directory_path()
            / ("corvane-shell-" + std::to_string(std::random_device {}()));
        fs::create_directories(documents());
        // Source files live beside the documents folder, not in it, so an import has to copy
        // across folders and the tests can tell the copy from the source.
        fs::create_directories(root_ / "opened");
    }

    void TearDown() override
    {
        // topLevelWidgets() returns a list by value, so deleting boxes while walking it is
        // allowed. The boxes go before the Application: a box owned by its window leaves its
        // parent when deleted and is not deleted a second time.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget))
                delete widget;
        // The Application ends while its documents folder still exists; remove_all comes after it.
        listener_.reset();
        fs::remove_all(root_);
    }

    void launch()
    {
        // The Application works on the fixture's own defaults_, so a value a test stores after
        // launch() can still reach it, as the Channels title test shows.
        listener_ = std::make_unique<Application>(
            platform::Folders { documents(), root_ / "resources" }, defaults_, dispatcher_);
        listener_->applicationDidFinishLaunching();
    }

    fs::path documents() const { return root_ / "documents"; }
    QTabWidget* tabs() const { return listener_->tabWidget(); }
    QTabBar* tabBar() const { return tabs()->tabBar(); }

    // Writes a one-game PGN file under the given name and returns its path. The temporary stream
    // closes at the end of its statement, so the text is on disk before the path is handed out.
    fs::path opened(const std::string& name)
    {
        const auto path = root_ / "opened" / name;
        std::ofstream(path) << "[Event \"Club\"]\n\n1. e4 *\n";
        return path;
    }

    // Goes through fromStdString, which reads the bytes as UTF-8. A name that is not valid UTF-8
    // would be altered here, so such a test must pass the path itself.
    static QUrl urlOf(const fs::path& path)
    {
        return QUrl::fromLocalFile(QString::fromStdString(path.string()));
    }

    // Sends a real click instead of calling setCurrentIndex, because a switch by the user and a
    // switch by code differ: the click updates lastSelectedTab(), and it counts even on the tab
    // already shown.
    void clickTab(int index)
    {
        QTest::mouseClick(tabBar(), Qt::LeftButton, {}, tabBar()->tabRect(index).center());
    }

    QStringList tabTitles() const
    {
        QStringList titles;
        for (int i = 0; i < tabs()->count(); ++i)
            titles << tabs()->tabText(i);
        return titles;
    }

    // Declared before listener_, the defaults and the dispatcher outlive the Application that was
    // given them, even if TearDown did not reset it first.
    fs::path root_;
    platform::MemoryUserDefaults defaults_;
    platform::qt::QtDispatcher dispatcher_;
    std::unique_ptr<Application> listener_;
};

TEST_F(AppDelegateTest, LaunchShowsTheFiveTabsWithReConnectFirstAndTheBarAtTheBottom)
{
    launch();

    EXPECT_TRUE(listener_->window()->isVisible());
    EXPECT_EQ(
        tabTitles(), QStringList({ "Re-Connect", "Main View", "Channels", "Board", "Settings" }));
    EXPECT_EQ(tabs()->currentIndex(), 0);
    // -1 means that no tab has been selected by the user yet, although tab 0 is on the screen.
    EXPECT_EQ(listener_->lastSelectedTab(), -1);
    EXPECT_EQ(tabs()->tabPosition(), QTabWidget::South);
    EXPECT_EQ(tabBar()->font().pixelSize(), 18);
    // QFontInfo tells the family actually found on the machine, where font() would only repeat the
    // one asked for. Either Arial or its usual substitute passes.
    EXPECT_TRUE(
        QStringList({ "Arial", "Liberation Sans" }).contains(QFontInfo(tabBar()->font()).family()))
        << QFontInfo(tabBar()->font()).family().toStdString();
    EXPECT_NE(listener_->settings(), nullptr);
    EXPECT_NE(listener_->chatLog(), nullptr);
}

TEST_F(AppDelegateTest, ScreenReadersGetTheVisibleTextOfEveryTabAndButton)
{
    launch();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabBar());
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < tabs()->count(); ++i) {
        // A tab is not a widget of its own, so its accessible element is reached as a child of the
        // bar, at the tab's index.
        QAccessibleInterface* tab = bar->child(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->text(QAccessible::Name), tabs()->tabText(i));
    }
    const auto hasWords = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    // The search goes down through all pages, shown or not, so a new button with text anywhere in
    // the window falls under this check.
    for (auto* button : listener_->window()->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        const QString name = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        // A title of signs only ("<<") would be read as its signs: it is named in words.
        if (hasWords(button->text()))
            EXPECT_EQ(name, button->text().remove('&'));
        else
            EXPECT_TRUE(hasWords(name)) << button->text().toStdString();
    }
}

// Neither the tab bar nor the pages under it are nameless to a reader: the pages are named by
// the tab shown.
TEST_F(AppDelegateTest, ScreenReadersHearTheTabBarAndThePageShownByName)
{
    launch();
    const auto nameOf = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(nameOf(tabBar()), "Tabs");
    // QTabWidget keeps its pages in a stack that is its direct child. Limiting the search to
    // direct children avoids picking up a stack inside a page.
    auto* pages = tabs()->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(pages, nullptr);
    // Three different tabs are tried in turn, so a name set once at launch and not updated on a
    // switch would fail at tab 3.
    for (const int tab : { 0, 3, 1 }) {
        QTest::mouseClick(tabBar(), Qt::LeftButton, {}, tabBar()->tabRect(tab).center());
        EXPECT_EQ(nameOf(pages), tabs()->tabText(tab).toStdString()) << tab;
    }
}

TEST_F(AppDelegateTest, ChannelsTabTitleFollowsTheStoredChannelListChoice)
{
    // Stored before launch() so that the first title is built from it: 2 gives "Split Chat", and
    // 1, stored below, gives "Channels".
    defaults_.setInteger("UseChannelList", 2);
    launch();
    EXPECT_EQ(tabs()->tabText(2), "Split Chat");

    // The Settings tab reloads the stored settings when it appears; the title follows.
    defaults_.setInteger("UseChannelList", 1);
    clickTab(4);
    EXPECT_EQ(tabs()->currentIndex(), 4);
    EXPECT_EQ(listener_->lastSelectedTab(), 4);
    EXPECT_EQ(tabs()->tabText(2), "Channels");
    // The accessible name is checked apart from the tab's text, since a reader must hear the new
    // title too.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(tabBar())->child(2)->text(QAccessible::Name),
        "Channels");
}

TEST_F(AppDelegateTest, EnteringAnotherTabTakesTheTopGamesPanelOffTheScreen)
{
    launch();
    board::ui::BoardTab* board = listener_->boardTab();
    board->overlays().addTopGamesView();
    // A QPointer turns null when its widget is deleted, which lets the test tell a deleted panel
    // from one that is merely hidden or forgotten.
    QPointer<QWidget> shown = board->overlays().topGamesView();
    ASSERT_FALSE(shown.isNull());

    clickTab(0); // the tab already shown: still a selection
    // Objects released with deleteLater() stay alive until their deferred delete event is
    // delivered. No event loop does that here, so it is delivered by hand before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(listener_->lastSelectedTab(), 0);
    EXPECT_EQ(board->overlays().topGamesView(), nullptr);
    EXPECT_TRUE(shown.isNull());
}

TEST_F(AppDelegateTest, OpenedFileIsCopiedUnderAFreeNameAndTheBoardTabShown)
{
    launch();
    const auto source = opened("Game.PGN");

    // The same source is opened three times. The first copy takes the plain name with its ending
    // in lower case, and the next two find it taken and get -1 and -2.
    for (const char* expected : { "Game.pgn", "Game-1.pgn", "Game-2.pgn" }) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(listener_->applicationHandleOpenURL(urlOf(source)));
        EXPECT_TRUE(fs::exists(documents() / expected));
        // The import copies and does not move: the source must still be there, also for the next
        // round of this loop.
        EXPECT_TRUE(fs::exists(source));
        EXPECT_EQ(tabs()->currentIndex(), 3);
    }
    // A switch made by code leaves the tab whose disappear calls the next user switch makes.
    EXPECT_EQ(listener_->lastSelectedTab(), -1);
    EXPECT_EQ(shownAlert(), nullptr);
}

TEST_F(AppDelegateTest, ImportedFileIsListedInTheExplorersPgnBrowser)
{
    launch();
    const auto source = opened("Club.pgn");

    EXPECT_TRUE(listener_->applicationHandleOpenURL(urlOf(source)));

    ASSERT_NE(listener_->boardTab()->overlays().openingsView(), nullptr);
    auto* explorer = qobject_cast<openings::ui::ExplorerScreen*>(
        listener_->boardTab()->overlays().openingsView()->widget());
    ASSERT_NE(explorer, nullptr);
    ASSERT_NE(explorer->pgnBrowser(), nullptr);
    const auto& browser = explorer->pgnBrowser()->browser();
    // The browser must stand on the copy in the documents folder, not on the source, and already
    // show the games inside the file instead of a list of files.
    EXPECT_EQ(browser.currentPath(), documents() / "Club.pgn");
    EXPECT_EQ(browser.mode(), openings::PgnBrowser::Mode::GameList);
    EXPECT_GE(browser.rowCount(), 1);
}

TEST_F(AppDelegateTest, BoardTabOpensThePlayScreenTheExplorerAndItsAnalysis)
{
    launch();
    auto& overlays = listener_->boardTab()->overlays();

    ASSERT_TRUE(overlays.addQuorixView());
    ASSERT_NE(overlays.quorixView(), nullptr);
    EXPECT_NE(qobject_cast<offline::ui::PlayScreen*>(overlays.quorixView()->widget()), nullptr);
    overlays.dismissQuorixView();

    ASSERT_TRUE(overlays.addOpeningsView(false));
    ASSERT_NE(overlays.openingsView(), nullptr);
    auto* explorer = qobject_cast<openings::ui::ExplorerScreen*>(overlays.openingsView()->widget());
    ASSERT_NE(explorer, nullptr);
    EXPECT_GT(explorer->bookList()->table()->rowCount(), 0) << "the book's moves of the start";
    explorer->showHideAnalysisView();
    EXPECT_NE(qobject_cast<openings::ui::AnalysisPanel*>(explorer->analysisPanel()), nullptr);
    // Reads the whole file anew on each call. A file that does not exist yet gives an empty
    // string, so the wait below can begin before the engine's input is written.
    const auto engineInput = [&] {
        std::ifstream in(documents() / "crafty_in.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // qWaitFor keeps handling events while it polls, for up to 10 seconds, so work that depends on
    // the event loop can go on.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return engineInput().find("analyze") != std::string::npos; }, 10000))
        << "the engine starts on the position shown";
    // Closes the analysis while the documents folder with the engine's input file still exists.
    explorer->dismissAnalysisView();
}

TEST_F(AppDelegateTest, FileNamedOnTheCommandLineIsImportedByTheBytesOfItsName)
{
    launch();
    // The bytes e9 ff do not form valid UTF-8, so a trip through QString would change them. The
    // path is therefore passed on as it is, and the copy must carry the same bytes.
    const auto source = opened("Partie\xe9\xff.pgn");

    EXPECT_TRUE(listener_->applicationOpenFile(source));

    EXPECT_TRUE(fs::exists(documents() / "Partie\xe9\xff.pgn"));
    EXPECT_EQ(tabs()->currentIndex(), 3);
    EXPECT_EQ(shownAlert(), nullptr);
}

TEST_F(AppDelegateTest, FileOpenEventImportsTheFile)
{
    launch();
    const auto source = opened("Event.pgn");
    QFileOpenEvent event(QString::fromStdString(source.string()));

    // The event goes to qApp, not to listener_, so this also checks that the launched Application
    // listens there. sendEvent returns after handling, so the result can be checked at once.
    QCoreApplication::sendEvent(qApp, &event);

    EXPECT_TRUE(fs::exists(documents() / "Event.pgn"));
    EXPECT_EQ(tabs()->currentIndex(), 3);
}

TEST_F(AppDelegateTest, FileDroppedOnTheWindowIsImportedAndTextIsNotTaken)
{
    launch();
    const auto source = opened("Dropped.pgn");
    // The events keep only a pointer to their mime data, so both data objects are locals that
    // outlive the events using them.
    QMimeData text;
    text.setText("e4 e5");
    QDragEnterEvent textEnter(
        QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(listener_->window(), &textEnter);
    EXPECT_FALSE(textEnter.isAccepted());

    QMimeData files;
    files.setUrls({ urlOf(source) });
    // The enter comes before the drop, as in a real drag, where a widget that refuses the enter is
    // not offered the drop.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(listener_->window(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(listener_->window(), &drop);

    EXPECT_TRUE(fs::exists(documents() / "Dropped.pgn"));
    EXPECT_EQ(tabs()->currentIndex(), 3);
}

TEST_F(AppDelegateTest, ImportThatCannotBeMadeAlertsAndChangesNothing)
{
    launch();
    const auto source = opened("Game.pgn");
    std::ofstream(documents() / "Game.pgn") << "taken";
    // Together with Game.pgn this takes 99 names, Game-1.pgn to Game-98.pgn among them, and the
    // import then gives up instead of trying further numbers.
    for (int n = 1; n <= 98; ++n)
        std::ofstream(documents() / ("Game-" + std::to_string(n) + ".pgn")) << "taken";

    EXPECT_TRUE(listener_->applicationHandleOpenURL(urlOf(source)));
    // A web address names no local file, so it cannot be imported either. Both calls still answer
    // true, although nothing was copied: the answer does not tell success from failure.
    EXPECT_TRUE(listener_->applicationHandleOpenURL(QUrl("https://www.example/Game.pgn")));

    ASSERT_NE(shownAlert(), nullptr);
    EXPECT_EQ(shownAlert()->windowTitle(), "Could Not Import File");
    for (auto* button : shownAlert()->findChildren<QAbstractButton*>())
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
            button->text().remove('&'));
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_TRUE(fs::exists(source));
    // The 99 files made above are still the only entries, so neither failed import left a partial
    // copy behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(documents()), fs::directory_iterator()), 99);
}

TEST_F(AppDelegateTest, ParserWritesServerTextIntoTheMainChatLog)
{
    launch();
    session::ChatLog& chatLog = *listener_->chatLog();
    // The log may already hold entries after launch, so the test counts from here. Entries are
    // numbered from 0, which makes the old total the index of the new entry.
    const int before = chatLog.total();

    listener_->parser().feed("Welcome to the server.\n\r");

    ASSERT_EQ(chatLog.total(), before + 1);
    EXPECT_NE(chatLog.getChatAt(before).find("Welcome to the server."), std::string::npos);
}

// In a window lower than a page's least size (on an 800 x 600 screen, inside a window manager's
// frame and panel that leave it little) the page scrolls above the tab bar. Its vertical bar
// shows where the page stands (the thumb, darker than the free track, at the top at first) and a
// drag of the thumb down to the track's end brings the page's foot into sight, with the thumb at
// the bottom.
TEST_F(AppDelegateTest, OnASmallScreenDraggingThePagesBarDownShowsWhatIsBelow)
{
    launch();
    QMainWindow* window = listener_->window();
    const QSize room = window->screen()->availableGeometry().size();
    // On a larger screen the page would fit and have nothing to scroll, so the test is skipped
    // there and does not fail.
    if (room.height() >= MainWindow::minimumSize().height())
        GTEST_SKIP() << "the screen has room for the designed window";
    // Without this the window's own minimum size would keep the resize below from making it low
    // enough.
    window->setMinimumSize(0, 0);
    // The window gets the least height of a page alone. The tab bar takes its share of that, so
    // the page is left with less than it needs and has to scroll.
    window->resize(room.width(), MainWindow::leastPageSize().height());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* page = qobject_cast<QScrollArea*>(tabs()->currentWidget());
    ASSERT_NE(page, nullptr);
    QScrollBar* bar = page->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->value(), 0);
    // Lightness along the middle of the track: at a quarter of its length, and near each end.
    const auto lightness = [bar](int y) {
        return bar->grab().toImage().pixelColor(bar->width() / 2, y).lightness();
    };
    const int top = 6;
    const int quarter = bar->height() / 4;
    const int bottom = bar->height() - 6;
    // Lightness runs from 0 to 255, and a gap of more than 40 separates thumb from track. It also
    // proves that the quarter point lies on the thumb, which the press below relies on.
    EXPECT_LT(lightness(quarter), lightness(bottom) - 40) << "the thumb stands at the top";

    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, quarter));
    // The pointer moves in steps of 10 like a hand drag. With a bar 405 high it goes 101, 111 and
    // so on to 401, and the release then lands on 405.
    for (int y = quarter; y <= bar->height(); y += 10)
        QTest::mouseMove(bar, QPoint(bar->width() / 2, y));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height()));

    // The drag covers three quarters of the bar. The thumb reached past the quarter point, so its
    // free way is shorter than that and the value stops at the maximum.
    EXPECT_EQ(bar->value(), bar->maximum());
    // The page's lower edge in the coordinates of the visible area. It equals that area's height
    // exactly when the page is scrolled to its end.
    const QPoint foot
        = page->widget()->mapTo(page->viewport(), QPoint(0, page->widget()->height()));
    EXPECT_EQ(foot.y(), page->viewport()->height()) << "the page's foot is at the view's foot";
    EXPECT_LT(lightness(bar->height() - quarter), lightness(top) - 40)
        << "the thumb stands at the bottom";
}

TEST_F(AppDelegateTest, BringingTheBoardForwardRemembersTheTabShown)
{
    launch();
    clickTab(1);
    clickTab(2);
    ASSERT_EQ(listener_->lastSelectedTab(), 2);
    EXPECT_EQ(tabs()->currentIndex(), 2);

    // A switch by code: the current tab becomes 3 while lastSelectedTab() stays at 2, the tab the
    // user chose last.
    listener_->bringBoardTabForward();

    EXPECT_EQ(tabs()->currentIndex(), 3);
    EXPECT_EQ(listener_->lastSelectedTab(), 2);
}

} // namespace
