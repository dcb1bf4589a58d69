/*
 * Runs the tournament panel from its list of rows through the confirmation box to the commands it
 * sends. Sends and host callbacks write to one journal, so a test can check their order as well as
 * their content. Activating a tournament row opens the box and sends nothing; Yes then joins,
 * closes the panel, shows the bot's channel and asks the bot for its details. The schedule row
 * skips the box and opens a link. The last test builds its own window, because it needs a widget
 * outside the panel for Tab to escape to.
 */
#include "seeks/ui/tournament_join_view.h"

#include "seeks/ui/support/panel_test_support.h"
#include "seeks/ui/tournament_join_popup.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace corvane::seeks::ui {
namespace {

    using testing::Journal;

    const char* const tomatoListing = "Tomato Tournament 21: manager Tomato, 7 rounds, 3 0";

    struct TournamentJoinViewTest : ::testing::Test {
        TournamentJoinViewTest()
        {
            tournaments.addTournData(tomatoListing, "J", "21");
            tournaments.addTournData(
                "Flash Tomato Tournament 22: manager Tomato, 5 rounds", "J", "22");
            // The extra text after the number gives this entry a command the box must refuse,
            // which makes row 2 the rejected case in later tests.
            tournaments.addTournData(
                "Cooly Tournament 40: manager Cooly, 5 rounds", "join 40; x", "40");
            panel.setGeometry(0, 30, 700, 600);
            panel.setOnClose([this] { journal.entries.push_back("close panel"); });
            // The Split Chat tab joins the bot's channel when it is shown on it.
            panel.setShowSplitChat([this](const std::string& channel) {
                // Mirrors what the real tab would send, so the journal shows where those lines
                // fall among the panel's own.
                journal.send("multi +channel " + channel);
                journal.send("multi last " + channel);
                journal.entries.push_back("show split chat " + channel);
            });
            panel.setOpenLink(
                [this](const std::string& url) { journal.entries.push_back("open " + url); });
            // The panel is a member and was built before this body filled the list, so its rows
            // have to be read now.
            panel.reload();
            panel.show();
        }

        session::TournamentList tournaments;
        session::TournamentBotInfo info;
        Journal journal;
        TournamentJoinView panel { tournaments, info, journal, "www.daz.example" };
    };

    TEST_F(TournamentJoinViewTest, RowsAreTheScheduleAndTheJoinableTournaments)
    {
        // Three tournaments were added but two show: the Flash listing is left out although its
        // command is the same J. Row 0 is the schedule, so Tomato is row 1 and Cooly row 2.
        EXPECT_EQ(testing::rowTexts(panel.table()),
            (std::vector<std::string> { "Launch Tournament Schedule", tomatoListing,
                "Cooly Tournament 40: manager Cooly, 5 rounds" }));
        EXPECT_EQ(panel.titleLabel()->text(), "Tournaments");
        // The button is flush with the right edge: 700 - 112 puts its left side at 588.
        EXPECT_EQ(panel.cancel()->geometry(), QRect(700 - 112, 1, 112, 44));
    }

    // A listing's control characters (an escape, a carriage return, a bidirectional override)
    // show as visible stand-ins in the row and the popup, as chat does.
    TEST_F(TournamentJoinViewTest, ControlCharactersOfAListingShowAsStandIns)
    {
        tournaments.addTournData(
            "Evil\x1b[2J Tournament\r 50: manager Evil, 5 rounds\xe2\x80\xae", "J", "50");
        panel.reload();
        const auto rows = testing::rowTexts(panel.table());
        ASSERT_EQ(rows.size(), 4u);
        // The escape becomes U+241B and the carriage return U+240D, their visible pictures; the
        // bidirectional override has no such picture and becomes U+FFFD. The harmless "[2J" after
        // the escape stays as it is.
        EXPECT_EQ(rows[3],
            "Evil\xe2\x90\x9b[2J Tournament\xe2\x90\x8d 50: manager Evil, 5 "
            "rounds\xef\xbf\xbd");
        ASSERT_TRUE(testing::pressRowAccessibly(panel.table(), 3));
        ASSERT_NE(panel.joinTournamentPopup(), nullptr);
        const std::string shown = panel.joinTournamentPopup()->tv()->toPlainText().toStdString();
        EXPECT_NE(shown.find(rows[3]), std::string::npos) << shown;
        EXPECT_EQ(shown.find('\x1b'), std::string::npos);
    }

    TEST_F(TournamentJoinViewTest, YesJoinsShowsTheChannelAndAsksTheBot)
    {
        ASSERT_TRUE(testing::pressRowAccessibly(panel.table(), 1));
        TournamentJoinPopup* box = panel.joinTournamentPopup();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->tv()->toPlainText().toStdString(),
            "Join Tournament?\n" + std::string(tomatoListing) + "\n\nYes sends: multi J");
        // The panel's own focusWidget is asked, which works even when the test window is not the
        // active one.
        EXPECT_EQ(panel.focusWidget(), box->yesButton());
        EXPECT_TRUE(journal.entries.empty());

        // The button acts on the press, so no release follows; by then the box is gone.
        QTest::mousePress(box->yesButton(), Qt::LeftButton);
        // The join goes first and the question to the bot last. The two channel lines between them
        // come from the split chat callback, which runs after the panel has asked to close.
        EXPECT_EQ(journal.entries,
            (std::vector<std::string> { "send multi J", "close panel", "send multi +channel 46",
                "send multi last 46", "show split chat 46", "send multi tell Tomato bot_info2" }));
        EXPECT_EQ(panel.joinTournamentPopup(), nullptr);
        EXPECT_EQ(info.pendingTomatoBot, "Tomato");
        EXPECT_EQ(info.tomatoChannel, "46");
    }

    TEST_F(TournamentJoinViewTest, NoAndEscapeLeaveThePanelOpenWithNothingSent)
    {
        panel.table()->setFocus();
        panel.table()->setCurrentIndex(panel.table()->model()->index(1, 0));
        QTest::keyClick(panel.table(), Qt::Key_Return);
        ASSERT_NE(panel.joinTournamentPopup(), nullptr);
        // A box is already open for row 1, so this row is ignored; one Escape is then enough to
        // leave no box.
        panel.rowActivated(2);
        QTest::keyClick(panel.joinTournamentPopup()->yesButton(), Qt::Key_Escape);
        EXPECT_EQ(panel.joinTournamentPopup(), nullptr);

        panel.rowActivated(1);
        QTest::mousePress(panel.joinTournamentPopup()->noButton(), Qt::LeftButton);
        EXPECT_EQ(panel.joinTournamentPopup(), nullptr);
        EXPECT_TRUE(journal.entries.empty());
        // Closing the box gives the focus back to the table, so the arrow keys go on working.
        EXPECT_EQ(panel.focusWidget(), panel.table());
    }

    TEST_F(TournamentJoinViewTest, WithoutAConnectionTheFlowStopsAndSaysSo)
    {
        journal.connected = false;
        panel.rowActivated(1);
        // The failed join stops the later steps too: no close, no channel, and no bot noted as
        // awaiting an answer.
        panel.joinTournamentPopup()->clickedYes();
        EXPECT_TRUE(journal.entries.empty());
        EXPECT_TRUE(panel.statusLabel()->isVisibleTo(&panel));
        EXPECT_EQ(panel.statusLabel()->text(), "Not connected to the server. Nothing was sent.");
        EXPECT_EQ(info.pendingTomatoBot, "");
    }

    TEST_F(TournamentJoinViewTest, ACommandOfTheWrongShapeCannotBeAccepted)
    {
        panel.rowActivated(2);
        TournamentJoinPopup* box = panel.joinTournamentPopup();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->yesButton()->isEnabled());
        EXPECT_EQ(panel.focusWidget(), box->noButton());
        // Calls the handler directly, past the disabled button, so the handler has to refuse the
        // command by itself.
        box->clickedYes();
        EXPECT_TRUE(journal.entries.empty());
    }

    TEST_F(TournamentJoinViewTest, TheScheduleOpensInTheBrowserAndThePanelCloses)
    {
        panel.rowActivated(0);
        // The address is made from the host name given to the constructor, and the link opens
        // before the panel closes.
        EXPECT_EQ(journal.entries,
            (std::vector<std::string> {
                "open https://www.daz.example/help/tournaments", "close panel" }));
    }

    TEST_F(TournamentJoinViewTest, RowsWaitWhileAPopupShows)
    {
        bool popupShowing = true;
        // The panel asks this at each activation and the lambda reads the local by reference, so
        // changing the flag later takes effect at once.
        panel.setPopupShowing([&] { return popupShowing; });
        panel.rowActivated(0);
        panel.rowActivated(1);
        EXPECT_EQ(panel.joinTournamentPopup(), nullptr);
        EXPECT_TRUE(journal.entries.empty());
        popupShowing = false;
        panel.rowActivated(1);
        EXPECT_NE(panel.joinTournamentPopup(), nullptr);
        // The flag is false by now, so it is the panel's own open box that holds this row back.
        panel.rowActivated(0);
        EXPECT_TRUE(journal.entries.empty()) << "a second row waits for the box";
    }

    TEST_F(TournamentJoinViewTest, EscapeAndCancelAskTheHostToClose)
    {
        QTest::keyClick(panel.table(), Qt::Key_Escape);
        QTest::mousePress(panel.cancel(), Qt::LeftButton);
        EXPECT_EQ(journal.entries, (std::vector<std::string> { "close panel", "close panel" }));
    }

    TEST_F(TournamentJoinViewTest, AWithdrawnTournamentLeavesTheListAtTheNextReload)
    {
        tournaments.removeTournData("21");
        panel.reload();
        // The schedule row and the Cooly tournament remain.
        EXPECT_EQ(panel.table()->model()->rowCount(), 2);
    }

    TEST(TournamentJoinViewFocus, TabStaysInsideThePanelAndItsBox)
    {
        session::TournamentList tournaments;
        tournaments.addTournData(tomatoListing, "J", "21");
        session::TournamentBotInfo info;
        Journal journal;
        // Declared after the list, the info and the journal, so the window and the panel it owns
        // are destroyed while those still exist.
        QWidget window;
        auto* outside = new QPushButton("Outside", &window);
        auto* panel
            = new TournamentJoinView(tournaments, info, journal, "www.daz.example", &window);
        panel->setGeometry(0, 50, 600, 500);
        window.resize(600, 600);
        window.show();
        // QApplication::focusWidget is null without an active window, so the focus checks below
        // depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        panel->cancel()->setFocus();
        // Table and Cancel form a closed ring: Tab leads from one to the other and back, past the
        // outside button.
        QTest::keyClick(panel->cancel(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), panel->table());
        QTest::keyClick(panel->table(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), panel->cancel());

        panel->rowActivated(1);
        TournamentJoinPopup* box = panel->joinTournamentPopup();
        ASSERT_NE(box, nullptr);
        // Four presses are more than the two buttons and the text together, so the focus has to
        // wrap inside the box. Each key goes to whichever widget has the focus at that moment.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(box->isAncestorOf(QApplication::focusWidget())) << i;
        }
        EXPECT_NE(QApplication::focusWidget(), outside);
    }

} // namespace
} // namespace corvane::seeks::ui
