/*
 * Drives the bot list panel by direct row activation, by key presses and through the accessibility
 * tree, and checks what it sends. One Journal takes both the commands sent and the note left by
 * the close callback, so a single ordered list shows what went out and whether the panel closed
 * afterwards. A newly opened panel ignores its rows until a short delay ends, so a test that
 * expects a row to act either waits for that or calls enableTouch first. Header rows sit among the
 * bots and count in the row numbers used here.
 */
#include "seeks/ui/bots_view.h"

#include "seeks/ui/lobby_row_list.h"
#include "seeks/ui/support/panel_test_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QBrush>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::seeks::ui {
namespace {

    using testing::Journal;

    struct PlayBotsViewTest : ::testing::Test {
        std::unique_ptr<PlayBotsView> open(bool guest)
        {
            auto panel = std::make_unique<PlayBotsView>(guest, journal);
            panel->setGeometry(0, 30, 700, 600);
            panel->setOnClose([this] { journal.entries.push_back("close panel"); });
            panel->show();
            return panel;
        }
        // The panel keeps consulting this object after construction: the last test clears its
        // connected flag with the panel already open. As a fixture member it outlives the panels,
        // which are local to each test.
        Journal journal;
    };

    TEST_F(PlayBotsViewTest, AClickInTheFirstHalfSecondSendsNothing)
    {
        auto panel = open(false);
        EXPECT_EQ(panel->table()->model()->rowCount(), 24);
        // Row 5 is a bot that is accepted further down, so the empty journal here comes from the
        // delay and not from the row.
        panel->rowActivated(5);
        EXPECT_TRUE(journal.entries.empty());
        // The wait runs the event loop, which lets the panel end the delay itself; 2000 ms is only
        // the upper bound.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->delayTouch(); }, 2000));
        ASSERT_TRUE(testing::pressRowAccessibly(panel->table(), 5));
        EXPECT_EQ(journal.entries,
            (std::vector<std::string> { "send multi match wimpe 2 8 w0 r", "close panel" }));
    }

    TEST_F(PlayBotsViewTest, TheKeyboardGivenToThePanelGoesToItsList)
    {
        QWidget board;
        // Another widget holds the focus first, so the check proves that focus really moved and
        // was passed on from the panel to its list.
        auto* focused = new QPushButton("Board", &board);
        auto* panel = new PlayBotsView(false, journal, &board);
        board.resize(700, 600);
        board.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&board));
        focused->setFocus();
        panel->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), panel->table());
    }

    // The rows that say what to do are read as the list's description: a reader finds them as
    // text, not as bots to play, and the keyboard passes them by. They still show as rows.
    TEST_F(PlayBotsViewTest, HeaderRowsAreTheListsDescriptionNotBots)
    {
        auto panel = open(false);
        LobbyRowList* table = panel->table();
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Description).toStdString(),
            "Select the training program or computer you want to play.\n"
            "Computers below ordered roughly easiest to hardest\n"
            "Below is endgame bots");
        // Headers still count as children, which keeps a reader's child index equal to the model
        // row: child 4 is the second header.
        ASSERT_EQ(reader->childCount(), 24);
        for (const int row : { 0, 4, 17 }) {
            QAccessibleInterface* header = reader->child(row);
            EXPECT_EQ(header->role(), QAccessible::StaticText) << row;
            EXPECT_FALSE(header->state().focusable) << row;
            ASSERT_NE(header->actionInterface(), nullptr);
            EXPECT_TRUE(header->actionInterface()->actionNames().isEmpty()) << row;
            EXPECT_EQ(
                table->model()->index(row, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                table->palette().color(QPalette::Text))
                << row << ": drawn as the bots are";
        }
        EXPECT_EQ(reader->child(1)->role(), QAccessible::ListItem);
        EXPECT_EQ(reader->child(1)->text(QAccessible::Name), "Play Trainingbot");

        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
        table->setFocus(Qt::TabFocusReason);
        // Row 0 is a header, so Home lands on row 1. In the same way Down from row 3 passes header
        // 4 and stops at 5.
        QTest::keyClick(table, Qt::Key_Home);
        EXPECT_EQ(table->currentIndex().row(), 1) << "the keyboard starts on the first bot";
        table->setCurrentIndex(table->model()->index(3, 0));
        QTest::keyClick(table, Qt::Key_Down);
        EXPECT_EQ(table->currentIndex().row(), 5);
    }

    TEST_F(PlayBotsViewTest, GuestsSendPlayCommandsAndHeadersDoNothing)
    {
        auto panel = open(true);
        // Ends the delay at once. Without it the empty journal below would prove nothing about the
        // header rows 0 and 3.
        panel->enableTouch();
        EXPECT_EQ(panel->table()->model()->rowCount(), 10);
        panel->rowActivated(0);
        panel->rowActivated(3);
        EXPECT_TRUE(journal.entries.empty());
        panel->table()->setFocus();
        panel->table()->setCurrentIndex(panel->table()->model()->index(1, 0));
        QTest::keyClick(panel->table(), Qt::Key_Return);
        EXPECT_EQ(
            journal.entries, (std::vector<std::string> { "send play trainingbot", "close panel" }));
    }

    TEST_F(PlayBotsViewTest, CancelWorksAtOnce)
    {
        auto panel = open(false);
        // Sent right after opening and without a release: Cancel acts on the press and is not held
        // back by the delay that covers the rows.
        QTest::mousePress(panel->cancel(), Qt::LeftButton);
        EXPECT_EQ(journal.entries, (std::vector<std::string> { "close panel" }));
        EXPECT_EQ(panel->titleLabel()->geometry(), QRect(3, 1, 132, 44));
    }

    TEST_F(PlayBotsViewTest, WithoutAConnectionThePanelStaysAndSaysSo)
    {
        auto panel = open(false);
        panel->enableTouch();
        // The connection drops after the panel opened, so the state has to be looked up when the
        // row is activated. The empty journal also shows that the close callback did not run.
        journal.connected = false;
        panel->rowActivated(1);
        EXPECT_TRUE(journal.entries.empty());
        EXPECT_EQ(panel->statusLabel()->text(), "Not connected to the server. Nothing was sent.");
    }

} // namespace
} // namespace corvane::seeks::ui
