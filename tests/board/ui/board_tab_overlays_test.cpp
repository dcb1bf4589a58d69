/*
 * Opens and closes the screens that lie over the board tab and checks their places, the lines they
 * send and where the keyboard goes afterwards. The tests drive the tab's BoardTabOverlays and read
 * the results from the fixture: made counts the panels built by kind, sender keeps the lines, and
 * the stored close functions stand for a panel asking to be closed. Whether a second request
 * builds a new panel or keeps the open one depends on the screen, and the tests fix that for
 * several of them.
 */
#include "board/ui/board_tab_overlays.h"

#include "board/ui/game_list_overlay.h"
#include "board/ui/support/board_tab_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::board::ui {
namespace {

    using Lines = std::vector<std::string>;

    class BoardTabOverlaysTest : public ::testing::Test, public testing::BoardTabFixture {
    protected:
        // Alerts are windows of their own and could stay open after a test. They are deleted here
        // while the tab still exists; the loop runs over its own list, so deleting does not
        // disturb it.
        void TearDown() override
        {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMessageBox*>(widget))
                    delete widget;
            }
        }

        BoardTabOverlays& overlays() { return tab->overlays(); }
        // What the open game list says under its rows, as a screen reader is told it too.
        std::string status()
        {
            // The list must be open, as the table is used without a check. Reading the accessible
            // description tests the words a screen reader gets.
            GameListTable* table = overlays().dazGameViewClass()->table();
            return QAccessible::queryAccessibleInterface(table)
                ->text(QAccessible::Description)
                .toStdString();
        }
    };

    TEST_F(BoardTabOverlaysTest, ScreensTakeTheirRectanglesOverTheBoard)
    {
        overlays().addTopGamesView();
        overlays().addPlaceSeekView();
        overlays().addMessageView(protocol::GameMessageKind::Kibitz);
        // The desktop's 1440 x 860 tab.
        EXPECT_EQ(overlays().topGamesView()->geometry(), QRect(90, 86, 1260, 573));
        EXPECT_EQ(overlays().placeASeekView()->geometry(), QRect(45, 25, 1260, 759));
        EXPECT_EQ(overlays().messageView()->geometry(), QRect(565, 200, 320, 100));
        tab->show();
        tab->resize(1000, 1200);
        // Across, the panel keeps its shares: a sixteenth in and seven eighths wide gives 90 and
        // 1260 of 1440, then 62 and 875 of 1000. Down, the shares change in a tall tab: 573 is two
        // thirds of 860, but 600 is half of 1200.
        EXPECT_EQ(overlays().topGamesView()->geometry(), QRect(62, 240, 875, 600));
        EXPECT_TRUE(overlays().messageView()->isVisibleTo(tab.get()));
    }

    // "Tell opponent" while the user's clock runs: the board, the names and the clocks stay in
    // sight under the box, dimmed, while the board itself is out of the keyboard's and the
    // reader's reach.
    TEST_F(BoardTabOverlaysTest, TheMessageBoxKeepsTheBoardInSight)
    {
        show(openGame("7", "1", "1"));
        tab->resize(1024, 700);
        tab->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tab.get()));
        // Taken before the box opens, as the measure for the dimmed colours below.
        const QImage before = tab->grab().toImage();
        overlays().addMessageView(protocol::GameMessageKind::TellOpponent);
        QApplication::processEvents();
        const QImage after = tab->grab().toImage();

        // The board's own widget is hidden, so the board seen in the second picture does not come
        // from it.
        EXPECT_FALSE(tab->boardView()->isVisible());
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(tab->boardView());
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(board->state().invisible);
        EXPECT_EQ(overlays().messageView()->geometry().size(), QSize(320, 100));

        // Two squares of the board, as they were but paler.
        const QPoint board0 = tab->boardView()->geometry().topLeft();
        int differing = 0;
        for (const QPoint at : { board0 + QPoint(100, 20), board0 + QPoint(30, 100) }) {
            const QColor was = before.pixelColor(at);
            const QColor is = after.pixelColor(at);
            EXPECT_NE(is, QColor(Qt::white)) << at.x() << "," << at.y();
            // The expected colour is white laid over the old one at 90 parts in 255: an old value
            // of 0 becomes 90, and 100 becomes 154. The tolerance of 3 allows for rounding.
            for (const auto& [old, now] : { std::pair { was.red(), is.red() },
                     std::pair { was.green(), is.green() }, std::pair { was.blue(), is.blue() } })
                EXPECT_NEAR(now, old + (255 - old) * 90 / 255, 3) << at.x() << "," << at.y();
        }
        // Samples one point in seven each way over the left 900 columns, about 12,900 points, to
        // make sure that the picture holds more than the two squares looked at above.
        for (int y = 0; y < after.height(); y += 7) {
            for (int x = 0; x < 900; x += 7)
                differing += after.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        }
        EXPECT_GT(differing, 1000) << "the board drew something to dim";

        // A click beside the box is a touch of the board: the box goes.
        QTest::mouseClick(
            overlays().messageView()->parentWidget(), Qt::LeftButton, {}, board0 + QPoint(50, 50));
        // Pending events run first, so a closing that finishes later is also seen.
        QApplication::processEvents();
        EXPECT_EQ(overlays().messageView(), nullptr);
        EXPECT_TRUE(tab->boardView()->isVisible());
    }

    TEST_F(BoardTabOverlaysTest, FindAGameOpensAgainAndCloses)
    {
        sessionState.setWhoAmI("guestroom");
        overlays().addPlaceSeekView();
        sessionState.setGuest(true);
        // The panel is still open from the first request, yet a second one is built, in contrast
        // to the tournaments panel.
        overlays().addPlaceSeekView();
        EXPECT_EQ(made["find a game"], 2);
        ASSERT_TRUE(closeFindGame);
        // Calls the function the panel was given for closing itself, which must also make the
        // overlays forget it.
        closeFindGame();
        EXPECT_EQ(overlays().placeASeekView(), nullptr);
    }

    TEST_F(BoardTabOverlaysTest, BotsListFollowsTheGuestFlag)
    {
        // The handle looks like a guest's while the flag is unset, so the two disagree on purpose.
        sessionState.setWhoAmI("guest1234");
        overlays().addPlayBotsView();
        EXPECT_EQ(made["bots"], 1) << "the handle's spelling does not make a guest";
        sessionState.setGuest(true);
        overlays().addPlayBotsView();
        EXPECT_EQ(made["guest bots"], 1);
    }

    TEST_F(BoardTabOverlaysTest, SecondTournamentsRequestKeepsTheFirstPanel)
    {
        overlays().addTournamentJoinView();
        QWidget* first = overlays().tournamentJoinView();
        overlays().addTournamentJoinView();
        // The same widget must come back, so whatever the user has done in the open panel is kept.
        EXPECT_EQ(overlays().tournamentJoinView(), first);
        EXPECT_EQ(made["tournaments"], 1);
    }

    TEST_F(BoardTabOverlaysTest, GameListsOpenWithTheirRequest)
    {
        // The bare word is completed with the user's handle, here "abc", both in the status and in
        // the line sent.
        overlays().addGameListView("history");
        ASSERT_NE(overlays().dazGameViewClass(), nullptr);
        EXPECT_TRUE(gameList.gameListings().empty()) << "what is asked for is no row";
        EXPECT_EQ(status(), "trying history abc");
        EXPECT_EQ(sender.lines, (Lines { "multi history abc" }));

        // The top games panel hands on a library request as it closes.
        overlays().addTopGamesView();
        ASSERT_TRUE(closeTopGames);
        // One call does two things: it closes the panel and puts its request to the game list,
        // which is already open and now shows the new status.
        closeTopGames("liblist bob");
        EXPECT_EQ(overlays().topGamesView(), nullptr);
        EXPECT_EQ(status(), "trying liblist bob");
        EXPECT_EQ(sender.lines.back(), "multi liblist bob");

        // Removing the list also empties its store, so no old rows wait for the next opening.
        overlays().removeDAZGameListView();
        EXPECT_EQ(overlays().dazGameViewClass(), nullptr);
        EXPECT_TRUE(gameList.gameListings().empty());
    }

    TEST_F(BoardTabOverlaysTest, GameListWithoutConnectionKeepsItsFirstRow)
    {
        sender.fails = true;
        // The list opens and names its request although nothing could be sent.
        overlays().addGameListView("liblist");
        ASSERT_NE(overlays().dazGameViewClass(), nullptr);
        EXPECT_EQ(status(), "trying liblist abc");
        EXPECT_TRUE(gameList.gameListings().empty());

        // The list's first row takes the status's place.
        gameList.addGameItem("history abc", "none");
        // The status stands only until there is a row to show.
        EXPECT_EQ(status(), "");
    }

    TEST_F(BoardTabOverlaysTest, MenusCloseTheListsButNotTheExplorer)
    {
        overlays().addOpeningsView(false);
        overlays().addTopGamesView();
        overlays().addPlayBotsView();
        overlays().addGameListView("history");
        overlays().closeForMenu();
        EXPECT_EQ(overlays().topGamesView(), nullptr);
        EXPECT_EQ(overlays().playBotsView(), nullptr);
        EXPECT_EQ(overlays().dazGameViewClass(), nullptr);
        ASSERT_NE(overlays().openingsView(), nullptr);
        // A count of 1 after closeForMenu shows that the explorer was left alone, not closed and
        // opened again.
        EXPECT_EQ(explorer->appeared, 1);
        // The explorer fills the tab's width and leaves 30 at the top: 30 + 830 = 860.
        EXPECT_EQ(explorer->geometry(), QRect(0, 30, 1440, 830));
        overlays().dismissOpeningsView();
        EXPECT_EQ(explorer->disappeared, 1);
        EXPECT_EQ(overlays().lookingAt(), lookingAtBoard);
    }

    TEST_F(BoardTabOverlaysTest, ClosingAScreenGivesTheKeyboardBack)
    {
        tab->show();
        // Focus is followed through QApplication::focusWidget(), which needs an active window, so
        // the test waits for one.
        QApplication::setActiveWindow(tab.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
        tab->boardView()->setFocus();
        overlays().addMessageView(protocol::GameMessageKind::Whisper);
        ASSERT_NE(overlays().messageView(), nullptr);
        EXPECT_TRUE(overlays().messageView()->isAncestorOf(QApplication::focusWidget()));

        // A second screen opened over the first still hands the keyboard back to the board.
        overlays().addGameListView("history");
        // The screens close in the order they were opened, so the first is gone before the second
        // gives the keyboard back. The target must still be the board, not a field in the closed
        // box.
        overlays().dismissSendBox();
        overlays().removeDAZGameListView();
        EXPECT_EQ(QApplication::focusWidget(), tab->boardView());

        // A control the screen covers cannot take the keyboard from it.
        overlays().addTopGamesView();
        tab->typingField()->setFocus();
        EXPECT_TRUE(overlays().topGamesView()->isAncestorOf(QApplication::focusWidget())
            || overlays().topGamesView() == QApplication::focusWidget());
        overlays().removeTopGamesView({});
    }

} // namespace
} // namespace corvane::board::ui
