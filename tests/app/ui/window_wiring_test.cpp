// The running window with its parts joined: the parser's popups reach the popup controller's
// panels, its chat redraws reach the Channels tab's consoles, its small-board questions reach
// the Channels tab's board, and a connect starts from an empty popup queue.
#include "app/ui/app_delegate.h"
#include "app/ui/block_chat_view_controller.h"
#include "app/ui/connect_view_controller.h"
#include "app/ui/support/local_network.h"
#include "app/ui/view_controller.h"
#include "console/ui/console_view.h"
#include "console/ui/popup_controller.h"
#include "console/ui/popup_view.h"
#include "console/ui/small_board_stand_in.h"
#include "console/ui/view_controller_tab1.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_dispatcher.h"
#include "session/game_state.h"

#include <QApplication>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace corvane::app::ui {
namespace {

    namespace fs = std::filesystem;
    using console::ui::ConsoleView;
    using console::ui::PopupController;
    using console::ui::ViewControllerTab1;

    // One whole server line with its line feed; feeding it queues one popup, which the counts
    // below rely on.
    const std::string challengeLine = "Challenge: friend (1800) tester (1600) rated blitz 5 0.\n";

    // Builds the application afresh for each test, on a temporary folder and with its hosts
    // pointed at a closed port. Tests put server text in through feed, pick a tab with show, and
    // read the outcome from the widgets and the popup queue.
    class WindowWiringTest : public ::testing::Test {
    protected:
        void SetUp() override
        {
            platform::qt::installFontSubstitutions();
            // The random number keeps runs that share the temporary folder apart.
            root_ = fs::temp_directory_path()
                / ("corvane-wiring-" + std::to_string(std::random_device {}()));
            fs::create_directories(root_ / "documents");
            // Done before the delegate receives the defaults, so that a connect made by a test
            // goes to the closed port.
            testing::pointHostsAtClosedPort(defaults_);
            delegate_ = std::make_unique<AppDelegate>(
                platform::Folders { root_ / "documents", root_ / "resources" }, defaults_,
                dispatcher_);
            delegate_->applicationDidFinishLaunching();
        }

        void TearDown() override
        {
            // topLevelWidgets returns a list of its own, so deleting a box does not disturb the
            // loop over it.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox*>(widget))
                    delete widget;
            // Reset by hand, because the members are destroyed only after TearDown, and the folder
            // the delegate was given is removed on the next line.
            delegate_.reset();
            fs::remove_all(root_);
        }

        // The accessors go through delegate_, so they can be used only between SetUp and TearDown.
        ViewController* main() const { return delegate_->viewController(); }
        ViewControllerTab1* channels() const { return delegate_->viewControllerTab1(); }
        PopupController* popups() const { return delegate_->popupController(); }
        // Enters behind the socket, so server text can be played in without a connection.
        void feed(const std::string& bytes) { main()->mytelnet2()->feed(bytes); }
        void show(int tab) { delegate_->mainTabBarController()->setCurrentIndex(tab); }

        // A missing or hidden console counts as not having the text, so callers need not check
        // first. The text must lie within one row: a phrase broken over two rows is not found.
        static bool consoleHas(ConsoleView* console, const std::string& text)
        {
            if (console == nullptr || console->isHidden())
                return false;
            for (int row = 0; row < console->rowCount(); ++row) {
                if (console->rowText(row).find(text) != std::string::npos)
                    return true;
            }
            return false;
        }

        fs::path root_;
        // This and the dispatcher are handed to the delegate and, being declared before it,
        // outlive it.
        platform::MemoryUserDefaults defaults_;
        platform::qt::QtDispatcher dispatcher_;
        std::unique_ptr<AppDelegate> delegate_;
    };

    TEST_F(WindowWiringTest, ChallengeFromTheServerShowsAPanelOnTheChannelsTab)
    {
        show(splitTab);
        feed(challengeLine);
        ASSERT_EQ(popups()->queue().popupsData().size(), 1u);
        const auto panels = popups()->popupsViews();
        // An assertion that ends the test, since front() on an empty list would be undefined.
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_EQ(panels.front()->parentWidget(), channels());
        EXPECT_TRUE(popups()->isPopupShowing());

        // The small board stays off while the panel waits for an answer, on both tabs.
        channels()->addBoard(0, "");
        EXPECT_FALSE(channels()->splitTabSquares()->shown());
        show(mainViewTab);
        // The popup has to outlast the change of tab, or the next check would say nothing about a
        // waiting panel keeping the board away.
        ASSERT_TRUE(popups()->isPopupShowing());
        main()->addBoard(0, "");
        // A refusal looks different here: this tab has no board object at all, while the Channels
        // tab has one that is not shown.
        EXPECT_EQ(main()->mysquares(), nullptr);

        feed("The challenge from friend has been withdrawn.\n");
        EXPECT_TRUE(popups()->queue().popupsData().empty());
        // The same call as before the withdrawal, now let through, which ties the refusal to the
        // waiting challenge.
        main()->addBoard(0, "");
        EXPECT_NE(main()->mysquares(), nullptr);
    }

    TEST_F(WindowWiringTest, ChatArrivingWhileTheSplitChatTabIsShownReachesItsConsoles)
    {
        delegate_->mySettings()->setUseChannelsList(false);
        // As after the chat policy was agreed to.
        delegate_->mySettings()->setLockChat(false);
        show(splitTab);
        ASSERT_NE(channels()->mybottomconsoleview(), nullptr);
        // The consoles have drawn the log as it was, so only a redraw request brings the line.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return channels()->mybottomconsoleview()->rowCount() > 0; }, 5000));
        // Lets redraws that are still pending run out, so that they cannot be what brings in the
        // line fed next.
        QTest::qWait(50);
        feed("\x19(28 250 friend {C} \x19{hello there\x19}\x19)\n");
        // Either console will do, as the test leaves open which of the two takes the line.
        const auto shownSomewhere = [&] {
            return consoleHas(channels()->mytopconsoleview(), "hello there")
                || consoleHas(channels()->mybottomconsoleview(), "hello there");
        };
        // qWaitFor keeps the event loop running until the text appears or five seconds have
        // passed, so the redraw need not happen inside feed.
        EXPECT_TRUE(QTest::qWaitFor(shownSomewhere, 5000));
    }

    TEST_F(WindowWiringTest, ConnectEmptiesThePopupQueue)
    {
        show(mainViewTab);
        feed(challengeLine);
        feed("Challenge: other (2000) tester (1600) unrated standard 15 5.\n");
        // With two entries waiting, the empty queue below shows that all of it was dropped and not
        // just its front.
        ASSERT_EQ(popups()->queue().popupsData().size(), 2u);
        // The checks follow with no wait between, so queue and panels must be cleared by the time
        // this call returns, whatever becomes of the connection.
        delegate_->connectViewController()->connectGuestAction();
        EXPECT_TRUE(popups()->queue().popupsData().empty());
        EXPECT_TRUE(popups()->popupsViews().empty());
        EXPECT_FALSE(popups()->isPopupShowing());
        // The attempt on the closed port ends before the window goes.
        EXPECT_TRUE(QTest::qWaitFor([] { return testing::shownAlert() != nullptr; }, 10000));
    }

    TEST_F(WindowWiringTest, SmallBoardQuestionsAndRedrawsReachTheChannelsBoard)
    {
        // Taken from the session's own context, so the questions below travel the way the
        // session's do and not straight to the tabs.
        auto* boards = main()->mytelnet2()->context().screens.boards;
        ASSERT_NE(boards, nullptr);
        show(splitTab);
        EXPECT_FALSE(boards->splitSmallBoardShown());
        channels()->addBoard(0, "");
        EXPECT_TRUE(boards->splitSmallBoardShown());

        auto game = std::make_shared<session::GameState>();
        // Only the Channels board is up at this point, so the refresh has to manage without a
        // board on the main tab.
        boards->refreshSmallBoards(game);
        EXPECT_EQ(channels()->splitTabSquares()->mygame(), game);
        boards->refreshSmallBoards(nullptr);
        EXPECT_EQ(channels()->splitTabSquares()->mygame(), game) << "no game keeps the one shown";

        EXPECT_FALSE(boards->mainSmallBoardShown());
        main()->addBoard(0, "");
        EXPECT_TRUE(boards->mainSmallBoardShown());
    }

    TEST_F(WindowWiringTest, ChannelsTabSharesTheBoardHintFlagAndOpensTheBlockDialog)
    {
        show(splitTab);
        // A hint text is passed this time. The Channels tab gets the call but the flag is read
        // from the delegate, which is what makes it shared.
        channels()->addBoard(0, "Tap Send To Move Forward");
        EXPECT_TRUE(delegate_->shownAddBoardMessage());

        channels()->launchBlockViewController("troll");
        // findChild searches everything beneath the tab, so the dialog is found at any depth; the
        // same search under the main view must then find none.
        auto* block = channels()->findChild<BlockChatViewController*>();
        ASSERT_NE(block, nullptr) << "the dialog opens over the Channels tab";
        EXPECT_EQ(main()->findChild<BlockChatViewController*>(), nullptr);
    }

} // namespace
} // namespace corvane::app::ui
