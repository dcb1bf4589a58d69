// Every screen the running window lays over the Board tab, and the dialogs and pages laid over
// those, takes the keyboard: Tab and Shift+Tab go round the screen and the tab bar and never reach
// what it covers; a covered control can be neither clicked nor pressed by a screen reader, and
// reads as hidden. When the screen goes, the tab's controls are back as they were.
#include "shell/ui/application.h"

#include "board/ui/board_tab.h"
#include "console/ui/channels_list.h"
#include "console/ui/channels_tab.h"
#include "offline/ui/new_game_dialog.h"
#include "offline/ui/offline_board_view.h"
#include "offline/ui/play_screen.h"
#include "offline/ui/rules_panel.h"
#include "openings/ui/explorer_board_view.h"
#include "openings/ui/explorer_screen.h"
#include "openings/ui/pgn_browser_view.h"
#include "platform/qt/fonts.h"
#include "shell/ui/support/running_window_fixture.h"
#include "support/local_network.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace corvane {
namespace {

    using board::ui::BoardTab;

    class CoveredScreensTest : public testing::RunningWindowFixture<> {
    protected:
        // The window shown with the Board tab clicked.
        void SetUp() override
        {
            platform::qt::installFontSubstitutions();
            RunningWindowFixture::SetUp();
            open();
            ASSERT_TRUE(showAt(QSize(1024, 700)));
            QTabBar* bar = tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
            ASSERT_TRUE(tab()->isVisible());
        }

        BoardTab* tab() const { return app_->boardTab(); }
        QTabBar* tabBar() const { return app_->tabWidget()->tabBar(); }

        // The controls of `host` the keyboard reaches now, outside `except`.
        static std::set<QWidget*> reachable(QWidget* host, QWidget* except = nullptr)
        {
            std::set<QWidget*> controls;
            for (QWidget* widget : host->findChildren<QWidget*>()) {
                if (widget->isVisible() && widget->isEnabled()
                    && (widget->focusPolicy() & Qt::TabFocus)
                    && (except == nullptr || (widget != except && !except->isAncestorOf(widget))))
                    controls.insert(widget);
            }
            return controls;
        }

        static std::string nameOf(const QWidget* widget)
        {
            const QString name = widget->accessibleName().isEmpty()
                ? QString::fromLatin1(widget->metaObject()->className())
                : widget->accessibleName();
            return name.toStdString();
        }

        // Tab and Shift+Tab from the screen, each some forty times: every stop lies inside the
        // screen or is the tab bar, none is one of `covered`, and the screen is reached.
        void walkTheFocusChain(
            const std::string& screenName, QWidget* screen, const std::set<QWidget*>& covered)
        {
            ASSERT_TRUE(screen->isVisible()) << screenName;
            ASSERT_TRUE(screen->isAncestorOf(QApplication::focusWidget())
                || QApplication::focusWidget() == screen)
                << screenName << " does not take the keyboard";
            for (const auto key : { Qt::Key_Tab, Qt::Key_Backtab }) {
                int insideScreen = 0;
                for (int i = 0; i < 40; ++i) {
                    QWidget* focused = QApplication::focusWidget();
                    ASSERT_NE(focused, nullptr) << screenName;
                    QTest::keyClick(focused, key);
                    focused = QApplication::focusWidget();
                    ASSERT_NE(focused, nullptr) << screenName;
                    EXPECT_FALSE(covered.count(focused))
                        << screenName << ": Tab reached the covered " << nameOf(focused);
                    const bool inside = focused == screen || screen->isAncestorOf(focused);
                    EXPECT_TRUE(inside || focused == tabBar())
                        << screenName << ": Tab reached " << nameOf(focused);
                    insideScreen += inside ? 1 : 0;
                    if (focused == tabBar()) {
                        EXPECT_EQ(tabBar()->currentIndex(), 3);
                    }
                }
                EXPECT_GT(insideScreen, 0) << screenName;
            }
        }

        // Neither a click nor a screen reader's press reaches the quick-seek "1 min" under the
        // screen (offline, it would say the network is down), and the reader reads it as hidden.
        void quickSeekIsRefused(const std::string& screenName)
        {
            QPushButton* oneMinute = tab()->quickSeekButton(0);
            EXPECT_FALSE(oneMinute->isVisible()) << screenName;
            EXPECT_FALSE(oneMinute->isEnabled()) << screenName;
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(oneMinute);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->state().invisible) << screenName;
            EXPECT_TRUE(button->state().disabled) << screenName;
            button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTest::mouseClick(app_->window(), Qt::LeftButton, {},
                oneMinute->mapTo(app_->window(), oneMinute->rect().center()));
            QApplication::processEvents();
            EXPECT_EQ(testing::shownAlert(), nullptr) << screenName << ": \"1 min\" was pressed";
        }
    };

    TEST_F(CoveredScreensTest, EveryScreenOverTheBoardTabTakesTheKeyboardAndHidesTheTab)
    {
        auto& overlays = tab()->overlays();
        struct Screen {
            std::string name;
            std::function<void()> open;
            std::function<QWidget*()> shown;
            std::function<void()> close;
        };
        const std::vector<Screen> screens {
            { "find a game", [&] { overlays.addPlaceSeekView(); },
                [&] { return overlays.placeASeekView(); }, [&] { overlays.removeSeekView(); } },
            { "Play Bots", [&] { overlays.addPlayBotsView(); },
                [&] { return overlays.playBotsView(); }, [&] { overlays.removePlayBots(); } },
            { "tournaments", [&] { overlays.addTournamentJoinView(); },
                [&] { return overlays.tournamentJoinView(); },
                [&] { overlays.removeTournamentJoinView(); } },
            { "top games", [&] { overlays.addTopGamesView(); },
                [&] { return overlays.topGamesView(); }, [&] { overlays.removeTopGamesView({}); } },
            { "message box",
                [&] { overlays.addMessageView(protocol::GameMessageKind::TellOpponent); },
                [&] { return overlays.messageView(); }, [&] { overlays.dismissSendBox(); } },
            { "help", [&] { overlays.showHelp(); }, [&] { return overlays.helpView(); },
                [&] { overlays.removeHelp(); } },
            { "videos", [&] { overlays.showVideos(); }, [&] { return overlays.videosView(); },
                [&] { overlays.removeVideosView(); } },
            { "explorer", [&] { overlays.addOpeningsView(false); },
                [&] { return overlays.openingsView()->widget(); },
                [&] { overlays.dismissOpeningsView(); } },
            // Opened from "Open Pgn": the browser over the explorer has the keyboard at once.
            { "explorer on the PGN browser", [&] { overlays.addOpeningsView(true); },
                [&] {
                    return static_cast<openings::ui::ExplorerScreen*>(
                        overlays.openingsView()->widget())
                        ->pgnBrowser();
                },
                [&] { overlays.dismissOpeningsView(); } },
            { "play screen", [&] { overlays.addQuorixView(); },
                [&] { return overlays.quorixView()->widget(); },
                [&] { overlays.dismissQuorixView(); } },
        };
        for (const Screen& screen : screens) {
            tab()->boardView()->setFocus();
            const std::set<QWidget*> before = reachable(tab());
            ASSERT_TRUE(before.count(tab()->quickSeekButton(0)));
            screen.open();
            QWidget* shown = screen.shown();
            ASSERT_NE(shown, nullptr) << screen.name;
            walkTheFocusChain(screen.name, shown, before);
            quickSeekIsRefused(screen.name);

            screen.close();
            QApplication::processEvents();
            EXPECT_EQ(reachable(tab()), before) << screen.name << ": the tab is not back as it was";
        }
    }

    // The Channels tab's chooser stands over the whole tab: Tab goes round it and the tab bar,
    // never to the consoles and fields under it.
    TEST_F(CoveredScreensTest, TheChannelChooserKeepsTheKeyboard)
    {
        app_->settings()->setUseChannelsList(true);
        QTest::mouseClick(tabBar(), Qt::LeftButton, {}, tabBar()->tabRect(2).center());
        auto* chooser = app_->channelsTab()->channelsList();
        ASSERT_NE(chooser, nullptr);
        chooser->table()->setFocus();
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr);
            EXPECT_TRUE(now == tabBar() || now == chooser || chooser->isAncestorOf(now))
                << nameOf(now);
        }
    }

    TEST_F(CoveredScreensTest, DialogsAndPagesOverTheScreensTakeTheKeyboardToo)
    {
        auto& overlays = tab()->overlays();
        ASSERT_TRUE(overlays.addQuorixView());
        auto* play = static_cast<offline::ui::PlayScreen*>(overlays.quorixView()->widget());
        const std::set<QWidget*> playControls = reachable(play);

        // The New Game dialog is modal: the board and the three buttons are out of reach.
        play->addNewGame();
        ASSERT_TRUE(play->newGameDialogShown());
        walkTheFocusChain("New Game", play->newGameDialog(), playControls);
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(play->boardView());
        EXPECT_TRUE(board->state().invisible);
        ASSERT_GT(board->childCount(), 0);
        EXPECT_TRUE(board->child(0)->state().invisible) << "a covered square reads as hidden";
        quickSeekIsRefused("New Game");
        play->newGameDialog()->cancelButton()->click();
        EXPECT_EQ(reachable(play), playControls);

        // The Rules page takes the board's place; the three buttons stay to close it.
        play->rulesButtonPressed();
        ASSERT_NE(play->rulesPanel(), nullptr);
        walkTheFocusChain("Rules", play, std::set<QWidget*> { play->boardView() });
        EXPECT_FALSE(play->boardView()->isVisible());
        EXPECT_TRUE(play->rulesButton()->isVisible());
        play->rulesButtonPressed();
        EXPECT_EQ(reachable(play), playControls);
        overlays.dismissQuorixView();

        // The PGN browser over the explorer.
        ASSERT_TRUE(overlays.addOpeningsView(false));
        auto* explorer
            = static_cast<openings::ui::ExplorerScreen*>(overlays.openingsView()->widget());
        const std::set<QWidget*> explorerControls = reachable(explorer);
        explorer->displayPgnView(false);
        ASSERT_NE(explorer->pgnBrowser(), nullptr);
        walkTheFocusChain("PGN browser", explorer->pgnBrowser(), explorerControls);
        EXPECT_FALSE(explorer->board()->isVisible());
        quickSeekIsRefused("PGN browser");
        explorer->removePgnViewCancel();
        QApplication::processEvents();
        EXPECT_EQ(reachable(explorer), explorerControls);
    }

} // namespace
} // namespace corvane
