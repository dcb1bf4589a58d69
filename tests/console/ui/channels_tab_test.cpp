/*
 * Runs the whole channels tab against a recording sender, an in-memory chat log and stub hooks, in
 * both of its modes: a channel chooser with a single console, or a split view with two consoles. A
 * test sets the mode in the settings first and then calls appear, since the tab takes up the
 * setting when it is shown. Presses on its buttons then lead to lines in the sender, entries in
 * the log or changes in the set of split channels, which are what the tests compare. Popups and
 * choosers are reached through the tab's accessors, which return null while a chooser is closed.
 */
#include "console/ui/channels_tab.h"

#include "platform/qt/qt_rect.h"

#include "console/split_chat_layout.h"
#include "console/support/console_fixture.h"
#include "console/ui/channels_list.h"
#include "console/ui/console_view.h"
#include "console/ui/top_console_chooser.h"
#include "session/tournament_bot_info.h"
#include "support/accessible_tree.h"
#include "support/recording_sender.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::console::ui {

using platform::qt::toQRect;
namespace {

    // Separators are left out, so expected lists name just the entries a user can pick, in menu
    // order.
    QStringList actionTitles(const QMenu* menu)
    {
        QStringList titles;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                titles << action->text();
        }
        return titles;
    }

    // Returns the first entry with exactly this title, or null. Callers trigger the result at
    // once, so a title has to be in the menu before it is asked for.
    QAction* actionTitled(const QMenu* menu, const QString& title)
    {
        for (QAction* action : menu->actions()) {
            if (action->text() == title && !action->isSeparator())
                return action;
        }
        return nullptr;
    }

    // The settings, log, colour manager and session state come from ConsoleFixture, a base class,
    // so they exist before the tab is wired to them and outlive it.
    class ChannelsTabTest : public ::testing::Test, public test::ConsoleFixture {
    protected:
        // Hands the tab everything it works with before it is first shown. The examining hook
        // captures the fixture and reads the flag at each call, so a test may change the flag
        // after construction.
        ChannelsTabTest()
        {
            tab.setSettings(&settings);
            tab.setMemory(&memory);
            tab.setSessionState(&sessionState);
            tab.setChatColors(&manager);
            tab.setChatLog(&log);
            tab.setSession(1);
            tab.setTournInfo(&tournInfo);
            ChannelsTab::ShellHooks hooks;
            hooks.openLink = [this](const QUrl& url) { opened.push_back(url); };
            hooks.makeSmallBoard = [](QWidget* parent) { return new QWidget(parent); };
            hooks.examining = [this] { return examining; };
            tab.setShellHooks(hooks);
            tab.resize(768, 1000);
        }

        // Follows the order of a real tab change, about-to-show before shown; leave is its
        // counterpart. Settings that decide the mode have to be changed before this call.
        void appear()
        {
            tab.tabAboutToShow(true);
            tab.tabShown(true);
        }

        void leave()
        {
            tab.tabAboutToHide(true);
            tab.tabHidden(true);
        }

        // A row of the channel chooser once its touch delay is over.
        void chooseRow(int row)
        {
            // A failed ASSERT returns from this helper alone, and the calling test carries on.
            ASSERT_NE(tab.channelsList(), nullptr);
            // Ends the delay by hand, so tests need not wait for the timer; without it the
            // activation would be ignored.
            tab.channelsList()->enableTouch();
            tab.channelsList()->rowActivated(row);
        }

        // The tab takes the sender by reference in its constructor, and the setters are given
        // addresses of the other members, so the tab is declared last: it is built after them and
        // destroyed first.
        corvane::testing::RecordingSender socket;
        session::TournamentBotInfo tournInfo;
        ChatScreensMemory memory;
        std::vector<QUrl> opened;
        bool examining = false;
        ChannelsTab tab { socket };
    };

    TEST_F(ChannelsTabTest, ChannelListModeOffersTheChooserAndJoinsTheChosenChannel)
    {
        appear();
        EXPECT_EQ(tab.windowTitle(), "Channels");
        ASSERT_NE(tab.channelsList(), nullptr);
        EXPECT_FALSE(tab.channelsList()->isHidden());
        EXPECT_TRUE(tab.bottomConsole()->isHidden());
        EXPECT_TRUE(tab.chatPrefix()->isHidden());
        EXPECT_EQ(tab.customchat()->text(), "List");

        chooseRow(3);
        // Joining comes before the request for past lines. The prompt, the closed chooser and the
        // split set then all have to agree on channel 250; "tell" belongs to the split set as
        // well.
        EXPECT_EQ(socket.writes,
            (std::vector<std::string> { "multi +channel 250\n", "multi last 250\n" }));
        EXPECT_EQ(tab.sendTextPrompt()->text(), "tell 250");
        EXPECT_EQ(tab.channelsList(), nullptr);
        EXPECT_TRUE(manager.isSplitChannel("250"));
        EXPECT_TRUE(manager.isSplitChannel("tell"));

        tab.inputBox()->setText("hi");
        QTest::mouseClick(tab.sendButton(), Qt::LeftButton);
        // The prompt doubles as the prefix: "tell 250" and "hi" are sent as "tell 250 hi\n", and
        // the log receives the same full line.
        EXPECT_EQ(socket.writes.back(), "tell 250 hi\n");
        EXPECT_EQ(log.getChatAt(log.total() - 1), "tell 250 hi\n");
        EXPECT_EQ(log.getTypeAt(log.total() - 1), "typed_text");
        EXPECT_TRUE(tab.inputBox()->text().isEmpty());
    }

    TEST_F(ChannelsTabTest, ChoosingShoutsTurnsThemOn)
    {
        appear();
        chooseRow(2);
        // Shouts need one command to switch them on, and unlike a numbered channel no "multi last"
        // follows.
        EXPECT_EQ(socket.writes, std::vector<std::string> { "multi set shout 1\n" });
        EXPECT_EQ(tab.sendTextPrompt()->text(), "shout");
    }

    TEST_F(ChannelsTabTest, ListThenCancelKeepsTheChannelButEmptiesTheTopConsole)
    {
        appear();
        chooseRow(3);
        QTest::mousePress(tab.customchat(), Qt::LeftButton);
        ASSERT_NE(tab.channelsList(), nullptr);
        EXPECT_FALSE(tab.channelsList()->cancelButton()->isHidden());
        tab.channelsList()->clickedCancel();
        EXPECT_EQ(tab.channelsList(), nullptr);
        // Cancel undoes the split set, which feeds the top console, but not the choice itself: the
        // remembered channel and the prompt both stay at 250.
        EXPECT_FALSE(manager.isSplitChannel("250"));
        EXPECT_EQ(memory.channelOnChannelsList, "250");
        EXPECT_EQ(tab.sendTextPrompt()->text(), "tell 250");
    }

    TEST_F(ChannelsTabTest, ModesSwitchWithTheSetting)
    {
        appear();
        chooseRow(3);
        leave();

        // The setting changes while the tab is hidden, and the next appear rebuilds title,
        // buttons, consoles and prompt from it.
        settings.setUseChannelsList(false);
        appear();
        EXPECT_EQ(tab.windowTitle(), "Split Chat");
        EXPECT_FALSE(tab.bottomConsole()->isHidden());
        EXPECT_FALSE(tab.chatPrefix()->isHidden());
        EXPECT_EQ(tab.customchat()->text(), "Top");
        // The prompt falls back to "Command", so the "tell 250" of list mode does not carry over
        // into the split view.
        EXPECT_EQ(tab.sendTextPrompt()->text(), "Command");
        // Width and height repeat the fixture's resize to 768 by 1000; if one changes, the other
        // has to follow or the geometry checks fail.
        const auto layout = splitChatLayout({ 768, 1000, 0, true, false });
        EXPECT_EQ(tab.topConsole()->geometry(), toQRect(layout.topConsole));
        EXPECT_EQ(tab.bottomConsole()->geometry(), toQRect(layout.bottomConsole));
        leave();

        settings.setUseChannelsList(true);
        appear();
        EXPECT_EQ(tab.windowTitle(), "Channels");
        EXPECT_TRUE(tab.bottomConsole()->isHidden());
        EXPECT_TRUE(tab.chatPrefix()->isHidden());
        // With 250 chosen earlier, a return to list mode does not open the chooser again.
        EXPECT_EQ(tab.channelsList(), nullptr);
    }

    TEST_F(ChannelsTabTest, PrefixSheetOffersRecentChannelsAndClosesOnASecondPress)
    {
        settings.setUseChannelsList(false);
        // The sheet draws its channels from the log: an entry of type "43" yields the choice "tell
        // 43" after the fixed "Command".
        log.addChat("bob(43): hello\n", "43");
        appear();
        QTest::mousePress(tab.chatPrefix(), Qt::LeftButton);
        ASSERT_NE(tab.popupQuery(), nullptr);
        EXPECT_TRUE(tab.popupQuery()->isVisible());
        EXPECT_EQ(actionTitles(tab.popupQuery()), (QStringList { "Command", "tell 43" }));
        actionTitled(tab.popupQuery(), "tell 43")->trigger();
        EXPECT_EQ(tab.sendTextPrompt()->text(), "tell 43");
        tab.popupQuery()->close();

        // The sheet was closed above, so the first press opens it and the second has to close it
        // instead of opening another.
        QTest::mousePress(tab.chatPrefix(), Qt::LeftButton);
        QTest::mousePress(tab.chatPrefix(), Qt::LeftButton);
        EXPECT_FALSE(tab.popupQuery()->isVisible());
    }

    TEST_F(ChannelsTabTest, TopConsoleChooserWritesTheSplitSet)
    {
        settings.setUseChannelsList(false);
        log.addChat("a\n", "250");
        appear();
        QTest::mousePress(tab.customchat(), Qt::LeftButton);
        ASSERT_NE(tab.topConsoleChooser(), nullptr);
        auto* chooser = tab.topConsoleChooser();
        // The one logged channel gets the last of the nine rows, index 8. Rows are activated first
        // and backEvent then leaves the chooser, after which the split set holds 250 but not
        // "tell", which was not picked.
        EXPECT_EQ(chooser->table()->count(), 9);
        chooser->rowActivated(8);
        chooser->backEvent();
        EXPECT_TRUE(manager.isSplitChannel("250"));
        EXPECT_FALSE(manager.isSplitChannel("tell"));
    }

    TEST_F(ChannelsTabTest, TheChooserHidesTheConsolesAndLeavesOneFocusWhenItCloses)
    {
        settings.setUseChannelsList(false);
        settings.setAgreedToEula(true);
        log.addChat("kate tells you: hello\n", "tell");
        // Focus and showing states are real only in an active window, so this test shows the tab,
        // unlike most of its neighbours.
        tab.show();
        QApplication::setActiveWindow(&tab);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tab));
        appear();
        tab.redrawConsoles();
        // The row may be drawn some event loop turns later, so the check is retried. It also makes
        // sure that the empty result further down comes from the chooser and not from a console
        // that never had the row.
        QTRY_VERIFY(!corvane::testing::showingItemsNamed(&tab, "hello").isEmpty());

        QTest::mousePress(tab.customchat(), Qt::LeftButton);
        ASSERT_NE(tab.topConsoleChooser(), nullptr);
        // The guarded pointer turns null when the chooser is destroyed, which a plain pointer
        // could not show.
        QPointer<TopConsoleChooser> chooser = tab.topConsoleChooser();
        QCoreApplication::processEvents();
        EXPECT_EQ(corvane::testing::showingItemsNamed(&tab, "hello"), QStringList())
            << "the rows under the chooser do not show";
        EXPECT_EQ(corvane::testing::focusedItems(&tab).size(), 1)
            << corvane::testing::focusedItems(&tab).join(", ").toStdString();

        // Escape goes to whichever widget has the focus, so this also proves that opening the
        // chooser moved the focus into it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        // processEvents does not carry out deferred deletions when no event loop is running, so
        // they are sent explicitly before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(chooser.isNull());
        EXPECT_EQ(corvane::testing::focusedItems(&tab).size(), 1)
            << corvane::testing::focusedItems(&tab).join(", ").toStdString();
        EXPECT_FALSE(corvane::testing::showingItemsNamed(&tab, "hello").isEmpty());

        // A tab not on view shows nothing.
        tab.hide();
        EXPECT_EQ(corvane::testing::showingItemsNamed(&tab, "hello"), QStringList());
    }

    TEST_F(ChannelsTabTest, TournamentActions)
    {
        tournInfo.tomatoChannel = "46";
        tournInfo.pendingTomatoBot = "Tomato";
        tournInfo.gridLink = "https://example.org/grid";
        tournInfo.gamesLink = "ftp://example.org/games";
        appear();
        // The tab itself is not shown here. isVisibleTo asks whether the button would be visible
        // if it were, where isVisible would be false throughout.
        EXPECT_FALSE(tab.actionsButton()->isVisibleTo(&tab));
        tab.addTournChannel("46");
        EXPECT_TRUE(tab.actionsButton()->isVisibleTo(&tab));

        QTest::mousePress(tab.actionsButton(), Qt::LeftButton);
        ASSERT_NE(tab.actionsMenu(), nullptr);
        // The ftp games link gets no entry, while the https grid link does.
        EXPECT_EQ(actionTitles(tab.actionsMenu()),
            (QStringList { "tell Tomato leave", "Grid", "Cancel" }));
        // Empties the record, so the next comparison sees the leave command alone.
        socket.writes.clear();
        actionTitled(tab.actionsMenu(), "tell Tomato leave")->trigger();
        EXPECT_EQ(socket.writes, std::vector<std::string> { "multi tell Tomato leave\n" });
        actionTitled(tab.actionsMenu(), "Grid")->trigger();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl("https://example.org/grid"));

        // Moves the tab from tournament channel 46 to 250, and the actions go away with the
        // channel they belong to.
        tab.removeChannelsList("250");
        EXPECT_FALSE(tab.actionsButton()->isVisibleTo(&tab));
    }

    TEST_F(ChannelsTabTest, BoardButtonShowsAndRemovesTheSmallBoard)
    {
        settings.setUseChannelsList(false);
        appear();
        QTest::mousePress(tab.observationBoard(), Qt::LeftButton);
        ASSERT_NE(tab.splitTabSquares(), nullptr);
        EXPECT_TRUE(tab.splitBoardShown());
        EXPECT_FALSE(tab.splitTabSquares()->isHidden());
        EXPECT_EQ(tab.observationBoard()->text(), "Remove Board");
        // Keeps the address of the first board, so the last check can tell a reused widget from a
        // newly made one.
        QWidget* board = tab.splitTabSquares();
        QTest::mousePress(tab.observationBoard(), Qt::LeftButton);
        EXPECT_FALSE(tab.splitBoardShown());
        EXPECT_TRUE(board->isHidden());
        EXPECT_EQ(tab.observationBoard()->text(), "Observe Board");
        EXPECT_EQ(tab.boardAppearance(), 2);
        QTest::mousePress(tab.observationBoard(), Qt::LeftButton);
        EXPECT_EQ(tab.splitTabSquares(), board) << "the board is made once and kept";
    }

    TEST_F(ChannelsTabTest, ExamineHintIsWrittenOncePerRun)
    {
        settings.setUseChannelsList(false);
        appear();
        tab.addBoard(1, "Click Send To Move Forward");
        // Guards the index below: with an empty log, total() - 1 would be -1.
        ASSERT_GT(log.total(), 0);
        EXPECT_EQ(log.getChatAt(log.total() - 1), "Click Send To Move Forward");
        EXPECT_EQ(log.getTypeAt(log.total() - 1), "tell");
        tab.removeBoard();
        // The count is taken after the board was removed, so any entry from the second addBoard
        // would show up as a difference.
        const int entries = log.total();
        tab.addBoard(1, "Click Send To Move Forward");
        EXPECT_EQ(log.total(), entries);
    }

    TEST_F(ChannelsTabTest, EmptySendWhileExaminingIsNotEchoed)
    {
        settings.setUseChannelsList(false);
        appear();
        examining = true;
        QTest::mouseClick(tab.sendButton(), Qt::LeftButton);
        // The bare line end is still sent, as it is what steps the game forward; just the log
        // entry is left out.
        EXPECT_EQ(socket.writes, std::vector<std::string> { "\n" });
        EXPECT_EQ(log.total(), 0);
    }

} // namespace
} // namespace corvane::console::ui
