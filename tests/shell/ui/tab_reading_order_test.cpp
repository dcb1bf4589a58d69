// Tab goes round every page of the running window as the eye reads it, top to bottom and each
// row left to right, and reaches every control once on the way: the five tabs (a member logged
// on, chat locked and then unlocked, a game observed with and without the engine), the Channels
// tab in both of its modes, and the screens laid over the Board tab and over those (the
// find-a-game panel with its seek form, Play Bots and the other lists, the explorer, the play
// screen and its New Game dialog). The window is tried at its least size, wide and short, tall
// and narrow, and on an 800 x 600 screen, where the pages scroll.
#include "shell/ui/application.h"

#include "board/ui/board_tab.h"
#include "console/ui/main_view_tab.h"
#include "offline/ui/new_game_dialog.h"
#include "offline/ui/play_screen.h"
#include "platform/qt/fonts.h"
#include "seeks/ui/find_game_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/support/running_window_fixture.h"
#include "support/tab_walk.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace corvane {
namespace {

    struct WindowSize {
        const char* name;
        QSize size;
    };

    void PrintTo(const WindowSize& size, std::ostream* out)
    {
        *out << size.name;
    }

    class TabReadingOrderTest
        : public testing::RunningWindowFixture<::testing::TestWithParam<WindowSize>> {
    protected:
        void SetUp() override
        {
            platform::qt::installFontSubstitutions();
            RunningWindowFixture::SetUp();
        }

        QTabBar* tabBar() const { return app_->tabWidget()->tabBar(); }
        board::ui::BoardTabOverlays& overlays() const { return app_->boardTab()->overlays(); }

        void clickTab(int index)
        {
            QTest::mouseClick(tabBar(), Qt::LeftButton, {}, tabBar()->tabRect(index).center());
            QApplication::processEvents();
        }

        // The find-a-game panel on one of its three segments.
        QWidget* findAGame(seeks::Segment segment)
        {
            overlays().addPlaceSeekView();
            auto* panel = qobject_cast<seeks::ui::FindGamePanel*>(overlays().placeASeekView());
            panel->pickSegment(segment);
            return panel;
        }
    };

    struct Screen {
        const char* name;
        int tab;
        // Set before the tab is clicked, if anything.
        std::function<void()> before = {};
        // Lays a screen over the tab and answers it; none leaves the tab's page.
        std::function<QWidget*()> open = {};
        std::function<void()> close = {};
    };

    TEST_P(TabReadingOrderTest, TabGoesThroughEveryPageInReadingOrder)
    {
        const QSize size = GetParam().size;
        const QSize room = QApplication::primaryScreen()->availableGeometry().size();
        const QSize designed = shell::ui::MainWindow::minimumSize();
        if ((size.width() < designed.width() || size.height() < designed.height())
            && (room.width() > size.width() || room.height() > size.height()))
            GTEST_SKIP() << "a window under the designed minimum is made on a screen that small";
        using testing::board;
        using testing::dg;
        using testing::expect;
        using testing::send;
        openOn({ expect("observe 12"),
            send(dg("18 12 carol(GM) dave 0 Blitz 1 3 0 3 0 0 1 2500 2400 1 {} {} 0") + "\n"
                + board(
                    testing::kStart, "W -1", "12", "carol(GM)", "dave", "0", "180 180", "1 none")),
            // The session stays open until the screens are all walked.
            expect("finger bob") });
        app_->window()->resize(size);
        ASSERT_TRUE(QTest::qWaitForWindowActive(app_->window()));
        logOnAsBob();
        ASSERT_FALSE(HasFatalFailure());

        const auto tab = [this](int index) { return app_->tabWidget()->widget(index); };
        const auto channelList
            = [this](bool on) { return [this, on] { app_->settings()->setUseChannelsList(on); }; };
        const auto playScreen = [this] {
            overlays().addQuorixView();
            return static_cast<offline::ui::PlayScreen*>(overlays().quorixView()->widget());
        };
        const std::vector<Screen> screens {
            { "Re-Connect", 0 },
            // A member's chat is locked until the member agrees: the bar stands over the chat.
            { "Main View under the chat-policy bar", 1 },
            { "Main View with its small board", 1, {},
                [&] {
                    app_->mainView()->showHideBoard();
                    return tab(1);
                },
                [&] { app_->mainView()->showHideBoard(); } },
            { "Channels with the channel list", 2, channelList(true) },
            { "Split Chat", 2, channelList(false) },
            { "Board under the chat-policy notice", 3 },
            { "Settings", 4 },
            { "Board observing a game", 3,
                [&] {
                    type("observe 12");
                    ASSERT_TRUE(QTest::qWaitFor(
                        [&] { return app_->boardTab()->engineButton()->isVisibleTo(tab(3)); },
                        10000));
                } },
            { "Board with the engine", 3, {},
                [&] {
                    app_->boardTab()->clickedEngineButton();
                    return tab(3);
                },
                [&] { app_->boardTab()->resetTabToConsole(); } },
            { "Board with chat unlocked", 3,
                [&] {
                    app_->settings()->setLockChat(false);
                    app_->boardTab()->chatPolicyChanged();
                    app_->mainView()->updateEulaViewHidden();
                } },
            { "Main View with chat unlocked", 1 },
            { "seek graph", 3, {}, [&] { return findAGame(seeks::Segment::Graph); },
                [&] { overlays().removeSeekView(); } },
            { "seek form", 3, {}, [&] { return findAGame(seeks::Segment::Seek); },
                [&] { overlays().removeSeekView(); } },
            { "pool list", 3, {}, [&] { return findAGame(seeks::Segment::Pool); },
                [&] { overlays().removeSeekView(); } },
            { "Play Bots", 3, {},
                [&] {
                    overlays().addPlayBotsView();
                    return overlays().playBotsView();
                },
                [&] { overlays().removePlayBots(); } },
            { "tournaments", 3, {},
                [&] {
                    overlays().addTournamentJoinView();
                    return overlays().tournamentJoinView();
                },
                [&] { overlays().removeTournamentJoinView(); } },
            { "top games", 3, {},
                [&] {
                    overlays().addTopGamesView();
                    return overlays().topGamesView();
                },
                [&] { overlays().removeTopGamesView({}); } },
            { "message box", 3, {},
                [&]() -> QWidget* {
                    overlays().addMessageView(protocol::GameMessageKind::TellOpponent);
                    return overlays().messageView();
                },
                [&] { overlays().dismissSendBox(); } },
            { "help", 3, {},
                [&] {
                    overlays().showHelp();
                    return overlays().helpView();
                },
                [&] { overlays().removeHelp(); } },
            { "videos", 3, {},
                [&] {
                    overlays().showVideos();
                    return overlays().videosView();
                },
                [&] { overlays().removeVideosView(); } },
            { "explorer", 3, {},
                [&] {
                    overlays().addOpeningsView(false);
                    return overlays().openingsView()->widget();
                },
                [&] { overlays().dismissOpeningsView(); } },
            { "explorer under the PGN browser", 3, {},
                [&] {
                    overlays().addOpeningsView(true);
                    return overlays().openingsView()->widget();
                },
                [&] { overlays().dismissOpeningsView(); } },
            { "play screen", 3, {}, [&]() -> QWidget* { return playScreen(); },
                [&] { overlays().dismissQuorixView(); } },
            { "New Game", 3, {},
                [&]() -> QWidget* {
                    offline::ui::PlayScreen* play = playScreen();
                    play->addNewGame();
                    return play->newGameDialog();
                },
                [&] { overlays().dismissQuorixView(); } },
        };
        for (const Screen& screen : screens) {
            if (screen.before)
                screen.before();
            clickTab(screen.tab);
            QWidget* shown = screen.open ? screen.open() : tab(screen.tab);
            ASSERT_NE(shown, nullptr) << screen.name;
            QApplication::processEvents();
            // Tab goes round from where the screen put the keyboard.
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr) << screen.name;
            const QStringList faults = testing::readingOrderFaults(shown, focused);
            EXPECT_TRUE(faults.isEmpty()) << screen.name << ":\n"
                                          << faults.join("\n").toStdString();
            if (screen.close)
                screen.close();
            QApplication::processEvents();
        }
        type("finger bob");
        EXPECT_TRUE(QTest::qWaitFor([&] { return serverHad("finger bob"); }, 10000));
    }

    INSTANTIATE_TEST_SUITE_P(Sizes, TabReadingOrderTest,
        ::testing::Values(WindowSize { "minimum", shell::ui::MainWindow::minimumSize() },
            WindowSize { "screen-1024x768", QSize(922, 691) },
            WindowSize { "narrow", QSize(880, 1400) },
            // The whole of an 800 x 600 screen, where the pages scroll (run on such a screen).
            WindowSize { "screen-800x600", QSize(800, 600) }),
        [](const ::testing::TestParamInfo<WindowSize>& info) {
            std::string name = info.param.name;
            std::replace(name.begin(), name.end(), '-', '_');
            return name;
        });

} // namespace
} // namespace corvane
