/*
 * Opens the top games panel over a fixed list of five events and checks which rows each segment
 * shows and what activating a row does. An activated row either sends a command to the journal,
 * hands a request to the close callback, or leaves a message in the status label. The events, the
 * remembered segment and the journal belong to the fixture, so they carry over when a test opens a
 * second panel.
 */
#include "seeks/ui/top_games_view.h"

#include "seeks/ui/support/panel_test_support.h"

#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::seeks::ui {
namespace {

    using testing::Journal;

    struct TopGamesViewTest : ::testing::Test {
        // Entries 1 and 2 show under Online, 3 to 5 under Broadcast, so a row number counts within
        // its segment: row 1 is entry 2 in one and entry 4 in the other.
        TopGamesViewTest()
        {
            events.addToEvents("1", "", "", "observe 12", "GM a vs GM b");
            events.addToEvents("2", "", "", "observe 13", "GM c vs GM d");
            events.addToEvents("3", "", "", "observe 40", "LIVE Round 3");
            events.addToEvents("4", "LibList Tomato", "", "", "Tomato's games");
            events.addToEvents("5", "examine x; resign", "", "", "A trap");
        }

        std::unique_ptr<TopGamesView> open(bool guest)
        {
            auto panel = std::make_unique<TopGamesView>(events, &memory, guest, journal);
            panel->setGeometry(0, 30, 700, 600);
            // The callback records the request and leaves the panel alive, so a test can go on
            // using it after a close.
            panel->setOnClose([this](const std::string& request) { closes.push_back(request); });
            panel->show();
            return panel;
        }

        session::EventList events;
        SeekScreensMemory memory;
        Journal journal;
        std::vector<std::string> closes;
    };

    TEST_F(TopGamesViewTest, AMemberObservesATopGame)
    {
        auto panel = open(false);
        EXPECT_EQ(panel->viewSelected(), TopGamesSegment::Online);
        EXPECT_EQ(panel->titleLabel()->text(), "Online Games");
        EXPECT_EQ(testing::rowTexts(panel->table()),
            (std::vector<std::string> { "GM a vs GM b", "GM c vs GM d" }));
        // Row 1 rather than row 0, so that sending the first entry's command by mistake would
        // show: the second entry gives observe 13.
        ASSERT_TRUE(testing::pressRowAccessibly(panel->table(), 1));
        EXPECT_EQ(journal.entries, (std::vector<std::string> { "send observe 13" }));
        EXPECT_EQ(closes, (std::vector<std::string> { "" }));
    }

    TEST_F(TopGamesViewTest, BroadcastRowsAndTheRememberedSegment)
    {
        auto panel = open(false);
        panel->choiceSegment()->setCurrentIndex(1);
        EXPECT_EQ(memory.topGamesTab, 1);
        EXPECT_EQ(panel->titleLabel()->text(), "Broadcast Games");
        // Entry 4's row is built from its command, "LibList Tomato", and not from its description,
        // "Tomato's games".
        EXPECT_EQ(testing::rowTexts(panel->table()),
            (std::vector<std::string> { "LIVE Round 3", "Show LibList Tomato", "A trap" }));

        panel->rowActivated(1);
        EXPECT_TRUE(journal.entries.empty()) << "a library is opened by the Board tab";
        EXPECT_EQ(closes, (std::vector<std::string> { "liblist Tomato" }));

        panel->rowActivated(2);
        EXPECT_TRUE(journal.entries.empty());
        EXPECT_EQ(
            panel->statusLabel()->text(), "This entry's command is not one this program sends.");

        // The first panel is destroyed before the next one opens, so the segment can come from
        // memory alone.
        panel.reset();
        EXPECT_EQ(open(false)->viewSelected(), TopGamesSegment::Broadcast);
    }

    TEST_F(TopGamesViewTest, AGuestSeesOnlyBroadcasts)
    {
        auto panel = open(true);
        EXPECT_EQ(panel->viewSelected(), TopGamesSegment::Broadcast);
        EXPECT_FALSE(panel->choiceSegment()->isVisibleTo(panel.get()));
        EXPECT_EQ(panel->titleLabel()->text(), "Broadcast Games");
        // Positions are relative to the panel, so its own y of 30 does not count.
        EXPECT_EQ(panel->titleLabel()->geometry().y(), 1);
        EXPECT_EQ(panel->table()->geometry().y(), 46);
    }

    TEST_F(TopGamesViewTest, NewAndWithdrawnGamesShowAtTheNextReload)
    {
        auto panel = open(false);
        events.removeFromEvents("1");
        // The new game takes the place that entry 1 freed, ahead of the older entry 2.
        events.addToEvents("6", "", "", "observe 14", "GM e vs GM f");
        panel->reload();
        EXPECT_EQ(testing::rowTexts(panel->table()),
            (std::vector<std::string> { "GM e vs GM f", "GM c vs GM d" }));
        events.removeFromEvents("2");
        panel->reload();
        // One online game is left, in row 0, so row 1 no longer has an entry behind it.
        panel->rowActivated(1);
        EXPECT_TRUE(journal.entries.empty()) << "a freed row does nothing";
        EXPECT_TRUE(closes.empty());
    }

    TEST_F(TopGamesViewTest, WithoutAConnectionThePanelStaysAndSaysSo)
    {
        auto panel = open(false);
        journal.connected = false;
        panel->rowActivated(0);
        EXPECT_TRUE(closes.empty());
        EXPECT_EQ(panel->statusLabel()->text(), "Not connected to the server. Nothing was sent.");
        // Closing needs no connection: Escape still works after the failed send.
        QTest::keyClick(panel->table(), Qt::Key_Escape);
        EXPECT_EQ(closes, (std::vector<std::string> { "" }));
    }

} // namespace
} // namespace corvane::seeks::ui
