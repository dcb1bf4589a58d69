// Games on the boards of the running window, against the scripted server over 127.0.0.1: an
// observed game's moves reach the Main View's small board and the Board tab, and its analysis
// follows them to the mate; a member plays a short game on the Board tab from the challenge to
// the result, by mouse and by keyboard, and watches another game on a small board meanwhile; and,
// when asked for, a picture of the Board tab observing a crazyhouse game.
#include "shell/ui/application.h"

#include "board/ui/board_tab.h"
#include "board/ui/server_board_view.h"
#include "console/ui/agree_dialog.h"
#include "console/ui/block_dialog.h"
#include "console/ui/command_line.h"
#include "console/ui/console_view.h"
#include "console/ui/main_view_tab.h"
#include "console/ui/popup_controller.h"
#include "console/ui/popup_view.h"
#include "openings/ui/analysis_panel.h"
#include "platform/memory_credential_store.h"
#include "protocol/support/fake_daz_server.h"
#include "seeks/ui/lobby_row_list.h"
#include "seeks/ui/tournament_join_popup.h"
#include "seeks/ui/tournament_join_view.h"
#include "shell/ui/board_tab_console_screens.h"
#include "shell/ui/main_window.h"
#include "shell/ui/support/console_rows.h"
#include "shell/ui/support/running_window_fixture.h"
#include "shell/ui/support/server_lines.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvane::shell::ui {
namespace {

    namespace fs = std::filesystem;
    using board::ui::ServerBoardView;
    using corvane::testing::FakeDazServer;
    using Step = FakeDazServer::Step;

    using testing::board;
    using testing::dg;
    using testing::expect;
    using testing::kStart;
    using testing::send;
    using testing::words;

    const std::string kAfterE4
        = "rnbqkbnr pppppppp -------- -------- ----P--- -------- PPPP-PPP RNBQKBNR";
    const std::string kAfterE5
        = "rnbqkbnr pppp-ppp -------- ----p--- ----P--- -------- PPPP-PPP RNBQKBNR";
    const std::string kAfterNf3
        = "rnbqkbnr pppp-ppp -------- ----p--- ----P--- -----N-- PPPP-PPP RNBQKB-R";
    const std::string kFoolsMate
        = "rnb-kbnr pppp-ppp -------- ----p--- ------Pq -----P-- PPPPP--P RNBQKBNR";
    const std::string kAfterD4
        = "rnbqkbnr pppppppp -------- -------- ---P---- -------- PPP-PPPP RNBQKBNR";

    // Display squares with White at the bottom.
    constexpr int e2 = 52, e4 = 36, e5 = 28, g1 = 62, f3 = 45, d4 = 35;

    class BoardTabSessionTest : public testing::RunningWindowFixture<> {
    protected:
        // The scripted server, then the window logged on to it as bob.
        void logOn(std::vector<Step> script)
        {
            openOn(std::move(script));
            ASSERT_TRUE(showAt(QSize(1440, 860)));
            app_->logOnTab()->setCredentialStore(
                std::make_unique<platform::MemoryCredentialStore>());
            logOnAsBob();
        }

        // Waits until the server has had the line, which the test's last step sends.
        void finish(const std::string& lastLine)
        {
            EXPECT_TRUE(QTest::qWaitFor([&] { return serverHad(lastLine); }, 10000)) << lastLine;
            app_.reset();
            server_->join();
            EXPECT_FALSE(server_->timedOut());
        }

        board::ui::BoardTab* tab() const { return app_->boardTab(); }
        ServerBoardView* tabBoard() const { return tab()->boardView(); }
        ServerBoardView* mainViewBoard() const
        {
            return qobject_cast<ServerBoardView*>(app_->mainView()->observationSlot());
        }

        static bool shows(ServerBoardView* view, const std::string& game, int square, int piece)
        {
            return view != nullptr && view->shownGame() && view->shownGame()->gameNumber() == game
                && view->shownGame()->board()[square] == piece;
        }

        // The squares are read from element 4 on, from the top-left corner (White below here).
        static QPoint centre(ServerBoardView* view, int square)
        {
            return view->elementRect(4 + square).center();
        }

        static bool consoleShows(console::ui::ConsoleView* console, const std::string& text)
        {
            console->buildFrames();
            return testing::consoleRowsContain(*console, text);
        }
    };

    TEST_F(BoardTabSessionTest, ObservedGamesMovesReachTheSmallBoardAndTheBoardTab)
    {
        logOn({ expect("observe 12"),
            send(dg("18 12 carol dave 0 Blitz 1 3 0 3 0 0 1 1700 1800 1 {} {} 0")
                + dg("56 12 W 180000 1") + "\n"
                + board(kStart, "W -1", "12", "carol", "dave", "0", "180 180", "1 none")),
            send(dg("24 12 e2e4 0 0") + "\n"
                + board(kAfterE4, "B 4", "12", "carol", "dave", "0", "178 180", "1 P/e2-e4")),
            send(dg("24 12 e7e5 0 0") + "\n"
                + board(kAfterE5, "W 4", "12", "carol", "dave", "0", "178 177", "2 P/e7-e5")),
            expect("finger carol"),
            send(dg("24 12 g1f3 0 0") + "\n"
                + board(kAfterNf3, "B -1", "12", "carol", "dave", "0", "176 177", "2 N/g1-f3")),
            expect("finger dave"),
            send(dg("24 12 d8h4 0 0") + "\n"
                + board(kFoolsMate, "W -1", "12", "carol", "dave", "0", "170 170", "3 Q/d8-h4")),
            expect("finger erin") });

        // The Main View's board button, then the observe command typed on its line.
        QTest::mousePress(app_->mainView()->observationBoard(), Qt::LeftButton);
        ASSERT_NE(mainViewBoard(), nullptr);
        EXPECT_EQ(mainViewBoard()->mode(), ServerBoardView::Mode::Small);
        app_->mainView()->commandLine()->inputBox()->setText("observe 12");
        app_->mainView()->commandLine()->inputDidEnd();

        ASSERT_TRUE(QTest::qWaitFor([&] { return shows(mainViewBoard(), "12", e5, 7); }, 10000));
        EXPECT_EQ(mainViewBoard()->shownGame()->board()[e4], 1);
        EXPECT_EQ(mainViewBoard()->shownGame()->moveTop(), 2);
        EXPECT_TRUE(mainViewBoard()->isVisible());
        EXPECT_EQ(tabBoard()->shownGame(), mainViewBoard()->shownGame())
            << "one record, two boards";

        app_->tabWidget()->setCurrentIndex(3);
        EXPECT_TRUE(tabBoard()->isVisible());
        EXPECT_TRUE(shows(tabBoard(), "12", e5, 7));
        EXPECT_TRUE(tabBoard()->clockTicking());

        // The engine follows the observed game: the Engine button starts it on the position
        // shown, and the next move reaches it as a board.
        ASSERT_TRUE(tab()->engineButton()->isVisible());
        tab()->engineButton()->click();
        ASSERT_NE(tab()->analysisPanel(), nullptr);
        const auto engineInput = [&] {
            std::ifstream in(root_ / "documents" / "crafty_in.txt");
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return engineInput().find("analyze") != std::string::npos; }, 10000));

        type("finger carol");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return engineInput().find("setboard rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/"
                                          "RNBQKB1R b")
                    != std::string::npos;
            },
            10000))
            << engineInput();

        // A mating move: the panel says so instead of showing the line of the position before.
        type("finger dave");
        const auto* panel
            = qobject_cast<openings::ui::AnalysisPanel*>(tab()->analysisPanel()->widget());
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return panel->textView()->toPlainText() == "Checkmate"; }, 10000))
            << panel->textView()->toPlainText().toStdString();
        EXPECT_NE(engineInput().find("setboard rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w "
                                     "KQkq - 0 3\n"),
            std::string::npos)
            << engineInput();

        type("finger erin");
        finish("finger erin");
    }

    TEST_F(BoardTabSessionTest, MemberPlaysAGameFromTheChallengeToTheResult)
    {
        const std::string g7 = "7";
        logOn({ send("Challenge: alice (1500) bob (1600) rated blitz 3 0.\n"),
            expect("multi accept alice"),
            send(dg("15 7 bob alice 0 Blitz 1 3 0 3 0 1 1 1600 1500 1 {} {} 0")
                + dg("56 7 W 180000 1") + "\n"
                + board(kStart, "W -1", g7, "bob", "alice", "1", "180 180", "1 none")),
            expect("multi e2e4"),
            send(dg("24 7 e2e4 0 0") + dg("56 7 B 180000 1") + "\n"
                + board(kAfterE4, "B 4", g7, "bob", "alice", "-1", "178 180", "1 P/e2-e4")),
            send(dg("24 7 e7e5 0 0") + dg("56 7 W 178000 1") + "\n"
                + board(kAfterE5, "W 4", g7, "bob", "alice", "1", "178 177", "2 P/e7-e5")),
            expect("multi g1f3"), send("<b1> game 7 white [P] black []\n"),
            expect("finger holdings"),
            send(dg("24 7 g1f3 0 0") + dg("56 7 B 177000 1") + "\n"
                + board(kAfterNf3, "B -1", g7, "bob", "alice", "-1", "176 177", "2 N/g1-f3")),
            expect("observe 12"),
            send(dg("18 12 carol dave 0 Blitz 1 3 0 3 0 0 1 1700 1800 1 {} {} 0") + "\n"
                + board(kStart, "W -1", "12", "carol", "dave", "0", "180 180", "1 none")),
            send(dg("24 12 d2d4 0 0") + "\n"
                + board(kAfterD4, "B 3", "12", "carol", "dave", "0", "178 180", "1 P/d2-d4")),
            expect("Resign"),
            send("{Game 7 (bob vs. alice) bob resigns} 0-1\n"
                + dg("16 7 1 0 " + words("bob resigns") + " 0-1")),
            expect("logpgn bob -1"),
            send(dg("17 7")
                + dg("86 " + words("[Event \"DAZ blitz\"]") + " " + words("[White \"bob\"]") + " "
                    + words("[Black \"alice\"]") + " " + words("") + " "
                    + words("1. e4 e5 2. Nf3 0-1"))),
            expect("finger alice") });
        app_->settings()->setDragMove(true);

        // The challenge is accepted on its panel; the game brings the Board tab forward.
        auto* popups = app_->popupController();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popups->popupsViews().empty(); }, 10000));
        QTest::mousePress(popups->popupsViews().front()->accept(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shows(tabBoard(), g7, e2, 1); }, 10000));
        EXPECT_EQ(app_->tabWidget()->currentIndex(), 3);
        EXPECT_TRUE(tabBoard()->clockTicking());
        const std::string whiteClock = tabBoard()->shownClocks().white;
        QTest::qWait(1100);
        EXPECT_NE(tabBoard()->shownClocks().white, whiteClock) << "the clock runs";

        // 1. e4 by dragging the pawn.
        QTest::mousePress(tabBoard(), Qt::LeftButton, {}, centre(tabBoard(), e2));
        QTest::mouseMove(tabBoard(), centre(tabBoard(), e4));
        QTest::mouseRelease(tabBoard(), Qt::LeftButton, {}, centre(tabBoard(), e4));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shows(tabBoard(), g7, e5, 7); }, 10000));

        // 2. Nf3 with the keyboard: the cursor stands on e2, where the pawn was picked up.
        tabBoard()->setFocus();
        for (const auto key : { Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space,
                 Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Space })
            QTest::keyClick(tabBoard(), key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return serverHad("multi g1f3"); }, 10000));
        const chess::Board& shown = tabBoard()->viewState().shownBoard(*tabBoard()->shownGame());
        EXPECT_EQ(shown[f3], 2) << "shown before the server answers";
        EXPECT_EQ(shown[g1], 0);
        // A holdings line before the server's board line leaves the move shown.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return tabBoard()->shownGame()->holdings()[0] == 1; }, 10000));
        const chess::Board& afterHoldings
            = tabBoard()->viewState().shownBoard(*tabBoard()->shownGame());
        EXPECT_EQ(afterHoldings[f3], 2) << "the move stays shown after a holdings line";
        EXPECT_EQ(afterHoldings[g1], 0);
        type("finger holdings");

        // Another game observed meanwhile goes to the small board; the Board tab keeps ours.
        QTest::mousePress(app_->mainView()->observationBoard(), Qt::LeftButton);
        type("observe 12");
        ASSERT_TRUE(QTest::qWaitFor([&] { return shows(mainViewBoard(), "12", d4, 1); }, 10000));
        EXPECT_EQ(tabBoard()->shownGame()->gameNumber(), g7);
        EXPECT_TRUE(tab()->nextGame()->isVisible()) << "two games are open";

        // Resign from the "Board Actions" menu; the result shows and the PGN is logged.
        tab()->clickedOptionsButton();
        ASSERT_NE(tab()->activeMenu(), nullptr);
        for (QAction* action : tab()->activeMenu()->actions()) {
            if (action->text() == "Resign")
                action->trigger();
        }
        const fs::path pgn = root_ / "documents" / "zivududoza-bob.pgn";
        ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(pgn); }, 10000));
        std::stringstream logged;
        logged << std::ifstream(pgn).rdbuf();
        EXPECT_NE(logged.str().find("1. e4 e5 2. Nf3 0-1"), std::string::npos);
        EXPECT_EQ(tabBoard()->shownGame()->gameResult(), "bob resigns");
        EXPECT_FALSE(tabBoard()->clockTicking());
        EXPECT_TRUE(consoleShows(
            qobject_cast<console::ui::ConsoleView*>(tab()->console()), "bob resigns} 0-1"));

        type("finger alice");
        finish("finger alice");
        EXPECT_TRUE(serverHad("multi e2e4"));
    }

    // The Board tab's lobby and console as the shell joins them: a tournament joined from the
    // Options menu shows its channel on the Channels tab, which joins it; a block from the board
    // console's name menu goes out; the chat-policy notice stands over the console until the
    // member agrees.
    TEST_F(BoardTabSessionTest, TournamentJoinBlockAndChatPolicyReachTheServer)
    {
        logOn({ send(dg("103 21 X " + words("Tomato Tournament 21: manager Tomato, 7 rounds, 3 0")
                    + " J w i")),
            expect("multi J"), expect("multi +channel 46"), expect("multi last 46"),
            expect("multi tell Tomato bot_info2"), expect("multi +censor troll"),
            expect("finger tomato") });
        app_->settings()->setLockChat(true);
        app_->tabWidget()->setCurrentIndex(3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tab()->chatPolicyNotice()->isVisible(); }, 5000))
            << "chat is locked: the board console says why";

        tab()->clickedExploreButton();
        ASSERT_NE(tab()->activeMenu(), nullptr);
        for (QAction* action : tab()->activeMenu()->actions()) {
            if (action->text() == "Join Tournaments")
                action->trigger();
        }
        auto* panel
            = qobject_cast<seeks::ui::TournamentJoinView*>(tab()->overlays().tournamentJoinView());
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return panel->table()->model()->rowCount() == 2; }, 10000));
        panel->rowActivated(1);
        ASSERT_NE(panel->joinTournamentPopup(), nullptr);
        panel->joinTournamentPopup()->clickedYes();
        EXPECT_EQ(app_->tabWidget()->currentIndex(), channelsIndex);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return serverHad("multi tell Tomato bot_info2"); }, 10000));

        app_->tabWidget()->setCurrentIndex(3);
        auto* screens = dynamic_cast<BoardTabConsoleScreens*>(tab()->consoleScreens());
        ASSERT_NE(screens, nullptr);
        screens->showBlockDialog("troll");
        auto* block = tab()->findChild<console::ui::BlockDialog*>();
        ASSERT_NE(block, nullptr);
        for (auto* button : block->findChildren<QPushButton*>()) {
            if (button->text() == "Block")
                button->click();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return serverHad("multi +censor troll"); }, 10000));

        const int noticeTop = tab()->chatPolicyNotice()->y();
        screens->agreeToEulaAction();
        auto* agree = tab()->findChild<console::ui::AgreeDialog*>();
        ASSERT_NE(agree, nullptr);
        for (auto* button : agree->findChildren<QPushButton*>()) {
            if (button->text() == "Agree")
                button->click();
        }
        EXPECT_FALSE(app_->settings()->lockChat(app_->connection().sessionState().guest()));
        EXPECT_FALSE(tab()->chatPolicyNotice()->isVisible());
        EXPECT_EQ(tab()->console()->y(), noticeTop) << "the console takes the notice's place back";

        type("finger tomato");
        finish("finger tomato");
    }

    // A picture of the Board tab observing a crazyhouse game, its board focused, for a person to
    // look at: written to the folder named by CORVANE_SCREENSHOTS, and skipped without it.
    TEST_F(BoardTabSessionTest, ScreenshotOfAnObservedCrazyhouseGame)
    {
        if (qEnvironmentVariableIsEmpty("CORVANE_SCREENSHOTS"))
            GTEST_SKIP() << "CORVANE_SCREENSHOTS names no folder";
        const std::string position
            = "r-bqkb-r pppp-ppp --n--n-- ----p--- --B-P--- -----N-- PPPP-PPP RNBQK--R";
        logOn({ expect("observe 12"),
            send(dg("18 12 carol(GM) dave 23 Crazyhouse 1 3 0 3 0 0 1 2500 1800 1 {GM} {} 0")
                + dg("56 12 W 180000 1") + "\n"
                + board(position, "W -1", "12", "carol", "dave", "0", "175 171", "5 N/g8-f6")
                + "<b1> game 12 white [PPN] black [QPP]\n"),
            expect("finger carol") });
        app_->window()->resize(1024, 768);
        app_->tabWidget()->setCurrentIndex(3);
        type("observe 12");
        ASSERT_TRUE(QTest::qWaitFor([&] { return shows(tabBoard(), "12", 18, 8); }, 10000));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return tabBoard()->shownGame()->holdings()[0] == 2; }, 5000));
        tabBoard()->setFocus();
        QTest::keyClick(tabBoard(), Qt::Key_Up);
        // The new position fades in over the old one.
        QTest::qWait(400);
        const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOTS");
        EXPECT_TRUE(app_->window()->grab().save(QDir(folder).filePath("board-tab-observing.png")));
        type("finger carol");
        finish("finger carol");
    }

} // namespace
} // namespace corvane::shell::ui
