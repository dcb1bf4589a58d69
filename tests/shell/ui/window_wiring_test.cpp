// The running window with its parts joined: the parser's popups reach the popup controller's
// panels, its chat redraws reach the Channels tab's consoles, its small-board questions reach
// the Channels tab's board, and a connect starts from an empty popup queue.
#include "board/ui/server_board_view.h"
#include "connection/ui/log_on_tab.h"
#include "console/ui/block_dialog.h"
#include "console/ui/channels_tab.h"
#include "console/ui/console_view.h"
#include "console/ui/main_view_tab.h"
#include "console/ui/popup_controller.h"
#include "console/ui/popup_view.h"
#include "platform/folders.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_dispatcher.h"
#include "session/game_state.h"
#include "shell/ui/application.h"
#include "shell/ui/main_window.h"
#include "shell/ui/support/console_rows.h"
#include "support/local_network.h"

#include <QApplication>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace corvane::shell::ui {
namespace {

    namespace fs = std::filesystem;
    using console::ui::BlockDialog;
    using console::ui::ChannelsTab;
    using console::ui::ConsoleView;
    using console::ui::PopupController;

    // The newline ends the line for the parser. The name "friend" is the one the withdrawal in the
    // first test refers to.
    const std::string challengeLine = "Challenge: friend (1800) tester (1600) rated blitz 5 0.\n";

    // Builds the whole application anew for each test, with its own folder, defaults kept in
    // memory and hosts that lead to a closed port. Server text is fed straight into the parser, so
    // no test needs a connection to receive something.
    class WindowWiringTest : public ::testing::Test {
    protected:
        void SetUp() override
        {
            platform::qt::installFontSubstitutions();
            // The random number keeps test processes that run at the same time out of each other's
            // folders.
            root_ = fs::temp_directory_path()
                / ("corvane-wiring-" + std::to_string(std::random_device {}()));
            fs::create_directories(root_ / "documents");
            // Done before the application is built with these defaults, so that a connect can only
            // reach the closed port.
            testing::pointHostsAtClosedPort(defaults_);
            listener_ = std::make_unique<Application>(
                platform::Folders { root_ / "documents", root_ / "resources" }, defaults_,
                dispatcher_);
            listener_->applicationDidFinishLaunching();
        }

        void TearDown() override
        {
            // Alerts are windows of their own and could outlast the application, so they are
            // deleted first. The list is a copy, which makes deleting during the loop possible.
            // The application goes next, and its folder only once nothing of it is left.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox*>(widget))
                    delete widget;
            listener_.reset();
            fs::remove_all(root_);
        }

        console::ui::MainViewTab* main() const { return listener_->mainView(); }
        ChannelsTab* channels() const { return listener_->channelsTab(); }
        PopupController* popups() const { return listener_->popupController(); }
        void feed(const std::string& bytes) { listener_->parser().feed(bytes); }
        void show(int tab) { listener_->tabWidget()->setCurrentIndex(tab); }

        // Gives false for a missing or hidden console, so callers can ask about both consoles
        // whichever of them the layout uses.
        static bool consoleHas(ConsoleView* console, const std::string& text)
        {
            return console != nullptr && !console->isHidden()
                && testing::consoleRowsContain(*console, text);
        }

        // The application is declared last because it is built with the members above it, which
        // have to outlive it.
        fs::path root_;
        platform::MemoryUserDefaults defaults_;
        platform::qt::QtDispatcher dispatcher_;
        std::unique_ptr<Application> listener_;
    };

    TEST_F(WindowWiringTest, ChallengeFromTheServerShowsAPanelOnTheChannelsTab)
    {
        show(channelsIndex);
        feed(challengeLine);
        ASSERT_EQ(popups()->queue().popupsData().size(), 1u);
        const auto panels = popups()->popupsViews();
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_EQ(panels.front()->parentWidget(), channels());
        EXPECT_TRUE(popups()->isPopupShowing());

        // The small board stays off while the panel waits for an answer, on both tabs.
        channels()->addBoard(0, "");
        EXPECT_FALSE(channels()->splitBoardShown());
        show(mainViewIndex);
        // Asserted again after the change of tab: without a panel still showing, the missing board
        // below would prove nothing.
        ASSERT_TRUE(popups()->isPopupShowing());
        main()->addBoard(0, "");
        EXPECT_EQ(main()->observationSlot(), nullptr);

        feed("The challenge from friend has been withdrawn.\n");
        EXPECT_TRUE(popups()->queue().popupsData().empty());
        // The same call that was refused above now makes a slot, which shows that the waiting
        // panel was what held the board back.
        main()->addBoard(0, "");
        EXPECT_NE(main()->observationSlot(), nullptr);
    }

    TEST_F(WindowWiringTest, ChatArrivingWhileTheSplitChatTabIsShownReachesItsConsoles)
    {
        listener_->settings()->setUseChannelsList(false);
        // As after the chat policy was agreed to.
        listener_->settings()->setLockChat(false);
        // Gives the consoles something to draw, so that the wait for a first row below can end.
        listener_->chatLog()->addChat("earlier\n", "server_text");
        show(channelsIndex);
        ASSERT_NE(channels()->bottomConsole(), nullptr);
        // The consoles have drawn the log as it was, so only a redraw request brings the line.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return channels()->bottomConsole()->rowCount() > 0; }, 5000));
        // Lets redraws that are already pending run out; one of them could otherwise bring the new
        // line and hide a missing request.
        QTest::qWait(50);
        feed("\x19(28 250 friend {C} \x19{hello there\x19}\x19)\n");
        // Either console will do, as the test is about the redraw and not about which console
        // takes the line.
        const auto shownSomewhere = [&] {
            return consoleHas(channels()->topConsole(), "hello there")
                || consoleHas(channels()->bottomConsole(), "hello there");
        };
        EXPECT_TRUE(QTest::qWaitFor(shownSomewhere, 5000));
    }

    TEST_F(WindowWiringTest, ConnectEmptiesThePopupQueue)
    {
        show(mainViewIndex);
        feed(challengeLine);
        feed("Challenge: other (2000) tester (1600) unrated standard 15 5.\n");
        ASSERT_EQ(popups()->queue().popupsData().size(), 2u);
        // The queue is checked straight after this call, with no events handled in between, so it
        // must be emptied by the action itself and not by the outcome of the attempt.
        listener_->logOnTab()->connectGuestAction();
        EXPECT_TRUE(popups()->queue().popupsData().empty());
        EXPECT_TRUE(popups()->popupsViews().empty());
        EXPECT_FALSE(popups()->isPopupShowing());
        // The attempt on the closed port ends before the window goes.
        EXPECT_TRUE(QTest::qWaitFor([] { return testing::shownAlert() != nullptr; }, 10000));
    }

    TEST_F(WindowWiringTest, SmallBoardQuestionsAndRedrawsReachTheChannelsBoard)
    {
        // The test puts its questions through the listeners held by the parser's context, the same
        // way in that the parser has, so it fails if they are joined to the wrong parts.
        const auto& listeners = listener_->parser().context().listeners;
        ASSERT_NE(listeners.screen, nullptr);
        ASSERT_NE(listeners.games, nullptr);
        show(channelsIndex);
        EXPECT_FALSE(listeners.screen->smallBoardShown());
        channels()->addBoard(0, "");
        EXPECT_TRUE(listeners.screen->smallBoardShown());

        auto* board = qobject_cast<board::ui::ServerBoardView*>(channels()->splitTabSquares());
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->mode(), board::ui::ServerBoardView::Mode::Small);
        // An empty game is enough, since the checks compare the pointer and not what the game
        // holds.
        auto game = std::make_shared<session::GameState>();
        listeners.games->boardsChanged(game);
        EXPECT_EQ(board->shownGame(), game);
        listeners.games->boardsChanged(nullptr);
        EXPECT_EQ(board->shownGame(), game) << "no game keeps the one shown";

        channels()->removeBoard();
        EXPECT_FALSE(listeners.screen->smallBoardShown());
        // The answer covers the main view's board as well, even while the Channels tab is still
        // the current one.
        main()->addBoard(0, "");
        EXPECT_TRUE(listeners.screen->smallBoardShown());
    }

    TEST_F(WindowWiringTest, ChannelsTabSharesTheBoardHintFlagAndOpensTheBlockDialog)
    {
        show(channelsIndex);
        channels()->addBoard(0, "Click Send To Move Forward");
        EXPECT_TRUE(listener_->shownAddBoardMessage());

        channels()->showBlockDialog("troll");
        // findChild searches the descendants of a widget, so finding the dialog under this tab and
        // not under the main view shows which of them it was opened over.
        auto* block = channels()->findChild<BlockDialog*>();
        ASSERT_NE(block, nullptr) << "the dialog opens over the Channels tab";
        EXPECT_EQ(main()->findChild<BlockDialog*>(), nullptr);
    }

} // namespace
} // namespace corvane::shell::ui
