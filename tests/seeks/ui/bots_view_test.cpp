#include "seeks/ui/bots_view.h"

#include "seeks/ui/support/panel_test_support.h"

#include <QApplication>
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
        Journal journal;
    };

    TEST_F(PlayBotsViewTest, AClickInTheFirstHalfSecondSendsNothing)
    {
        auto panel = open(false);
        EXPECT_EQ(panel->table()->model()->rowCount(), 24);
        panel->rowActivated(5);
        EXPECT_TRUE(journal.entries.empty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->delayTouch(); }, 2000));
        ASSERT_TRUE(testing::pressRowAccessibly(panel->table(), 5));
        EXPECT_EQ(journal.entries,
            (std::vector<std::string> { "send multi match wimpe 2 8 w0 r", "close panel" }));
    }

    TEST_F(PlayBotsViewTest, TheKeyboardGivenToThePanelGoesToItsList)
    {
        QWidget board;
        auto* focused = new QPushButton("Board", &board);
        auto* panel = new PlayBotsView(false, journal, &board);
        board.resize(700, 600);
        board.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&board));
        focused->setFocus();
        panel->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), panel->table());
    }

    TEST_F(PlayBotsViewTest, GuestsSendPlayCommandsAndHeadersDoNothing)
    {
        auto panel = open(true);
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
        QTest::mousePress(panel->cancel(), Qt::LeftButton);
        EXPECT_EQ(journal.entries, (std::vector<std::string> { "close panel" }));
        EXPECT_EQ(panel->titleLabel()->geometry(), QRect(3, 1, 132, 44));
    }

    TEST_F(PlayBotsViewTest, WithoutAConnectionThePanelStaysAndSaysSo)
    {
        auto panel = open(false);
        panel->enableTouch();
        journal.connected = false;
        panel->rowActivated(1);
        EXPECT_TRUE(journal.entries.empty());
        EXPECT_EQ(panel->statusLabel()->text(), "Not connected to the server. Nothing was sent.");
    }

} // namespace
} // namespace corvane::seeks::ui
