// What a first user meets in the running window, by keyboard and through the accessibility
// interfaces a screen reader uses: the Channels tab after a channel is chosen in both modes, the
// console menus and the choosers without a mouse, and the names and states the reader hears.
#include "shell/ui/application.h"

#include "connection/server_hosts.h"
#include "connection/ui/log_on_tab.h"
#include "console/ui/channels_list.h"
#include "console/ui/channels_tab.h"
#include "console/ui/command_line.h"
#include "console/ui/console_view.h"
#include "console/ui/main_view_tab.h"
#include "console/ui/top_console_chooser.h"
#include "platform/qt/fonts.h"
#include "session/chat_log.h"
#include "session/tournament_bot_info.h"
#include "settings/shared_settings.h"
#include "shell/ui/main_window.h"
#include "shell/ui/support/running_window_fixture.h"
#include "support/local_network.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

    using console::ui::ConsoleView;

    // Fixture for the tests below. The window lives in app_ and the stored settings in defaults_,
    // which outlives it: a test can write a setting, open a window that starts from it, drop that
    // window with app_.reset() and open another on the same settings. Widget pointers taken from
    // one window must not be used after the reset.
    class FirstUseTest : public testing::RunningWindowFixture<> {
    protected:
        // Opens no window, so that each test can first write to defaults_ what the window is to
        // find at its start. A test then calls start() or launch() itself.
        void SetUp() override
        {
            platform::qt::installFontSubstitutions();
            RunningWindowFixture::SetUp();
        }

        // The window as the program opens it, with no resources folder.
        void start(shell::ui::ApplicationOptions options = {})
        {
            open(std::move(options), root_ / "resources");
        }

        // The window at the size of a 1440 x 900 screen, shown and active.
        void launch(shell::ui::ApplicationOptions options = {})
        {
            start(std::move(options));
            ASSERT_TRUE(showAt(QSize(1440, 860)));
        }

        // Tabs are addressed by index throughout: 1 is the Main View, 2 the Channels tab and 3 the
        // Board tab. Moving a tab in the window means changing these numbers in the tests.
        QTabBar* tabBar() const { return app_->tabWidget()->tabBar(); }

        // Puts a list's keyboard cursor on a row without selecting it, as the arrow keys do.
        static void moveTo(QListWidget* list, int row)
        {
            // NoUpdate moves the current index and leaves the selection alone.
            // QListWidget::setCurrentRow would normally select the row as well, and the tests
            // could not then tell moving to a row from choosing it.
            list->selectionModel()->setCurrentIndex(
                list->model()->index(row, 0), QItemSelectionModel::NoUpdate);
        }
        console::ui::ChannelsTab* channels() const { return app_->channelsTab(); }

        void clickTab(int index)
        {
            // tabRect() answers in the bar's own coordinates, which is what mouseClick() expects
            // for a click on the bar.
            QTest::mouseClick(tabBar(), Qt::LeftButton, {}, tabBar()->tabRect(index).center());
        }

        // Each control shown and of some size, or the reason it is not.
        static std::vector<std::string> unseen(const std::vector<QWidget*>& controls)
        {
            // An empty answer means that nothing is wrong. Tests compare it with an empty vector
            // instead of checking a bool, so a failure prints the name of each control at fault. A
            // control without an accessible name is listed under its class name.
            std::vector<std::string> problems;
            for (QWidget* control : controls) {
                const std::string name = control->accessibleName().isEmpty()
                    ? control->metaObject()->className()
                    : control->accessibleName().toStdString();
                // isVisible() is true only when every ancestor is shown too, so a control on a tab
                // that is not the current one counts as not showing. A hidden control is reported
                // for that alone; its size is not looked at.
                if (!control->isVisible())
                    problems.push_back(name + " is not showing");
                else if (control->width() <= 0 || control->height() <= 0)
                    problems.push_back(name + " has no size");
            }
            return problems;
        }
    };

    TEST_F(FirstUseTest, ChannelsTabShowsItsControlsOnceAChannelIsChosenInBothModes)
    {
        struct Row {
            const char* name;
            bool channelList;
        };
        const Row rows[] = { { "channel list", true }, { "split chat", false } };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            // 1 stands for the channel list and 2 for split chat. It is written before launch(),
            // so that the window opened for this row starts in that mode.
            defaults_.setInteger("UseChannelList", row.channelList ? 1 : 2);
            launch();
            clickTab(2);
            auto* tab = channels();
            if (row.channelList) {
                ASSERT_NE(tab->channelsList(), nullptr);
                tab->channelsList()->enableTouch();
                // Row 3 is the "250 Lobby (English)" entry, so choosing it must leave the prompt
                // at "tell 250". Where these tests choose a row of this chooser, they call
                // enableTouch() on it first.
                tab->channelsList()->rowActivated(3);
            } else {
                // Split chat has no list to choose from here, so the test calls directly the
                // method that takes the chosen channel. Both branches must reach the same prompt,
                // "tell 250".
                tab->removeChannelsList("250");
            }
            EXPECT_EQ(tab->sendTextPrompt()->text(), "tell 250");

            std::vector<QWidget*> controls { tab->topConsole(), tab->sendTextPrompt(),
                tab->inputBox(), tab->sendButton(), tab->customchat(), tab->observationBoard() };
            // The bottom console and the chat prefix are expected only in split chat. With the
            // channel list the bottom console must stay hidden, which is checked after the return
            // to the tab.
            if (!row.channelList) {
                controls.push_back(tab->bottomConsole());
                controls.push_back(tab->chatPrefix());
            }
            EXPECT_EQ(unseen(controls), std::vector<std::string> {});
            // Still there after going to another tab and back.
            clickTab(1);
            // The same pointers are checked again after the round trip, so the tab has to keep its
            // widgets when it is left rather than build new ones.
            clickTab(2);
            EXPECT_EQ(unseen(controls), std::vector<std::string> {});
            EXPECT_EQ(tab->bottomConsole()->isVisible(), !row.channelList);

            // The tournament's channel brings the Actions button.
            session::TournamentBotInfo tournament;
            tournament.tomatoChannel = "46";
            tab->setTournInfo(&tournament);
            tab->addTournChannel("46");
            EXPECT_EQ(unseen({ tab->actionsButton() }), std::vector<std::string> {});
            // The tab was given the address of a local variable, so it is told to let go of it
            // before that variable goes out of scope at the end of this pass.
            tab->setTournInfo(nullptr);
            app_.reset();
        }
    }

    TEST_F(FirstUseTest, ChannelChooserIsWorkedByTheKeyboardAndItsRowsToggleForTheReader)
    {
        launch();
        clickTab(2);
        auto* chooser = channels()->channelsList();
        ASSERT_NE(chooser, nullptr);
        chooser->enableTouch();
        QListWidget* table = chooser->table();
        EXPECT_TRUE(table->hasFocus());

        // Arrow keys only move, passing the two instruction rows by; Space chooses the row they
        // reached.
        moveTo(table, 3);
        // From row 3 the first Up reaches row 2. The second Up has only the instruction rows 0 and
        // 1 above it and must stay on 2, and Home must stop at 2 as well instead of going to 0.
        for (const auto key : { Qt::Key_Up, Qt::Key_Up, Qt::Key_Home })
            QTest::keyClick(table, key);
        EXPECT_EQ(table->currentRow(), 2) << "Shouts is the first row the keyboard reaches";
        QTest::keyClick(table, Qt::Key_Down);
        EXPECT_EQ(table->currentRow(), 3);
        EXPECT_EQ(channels()->channelsList(), chooser) << "moving chooses nothing";
        QTest::keyClick(table, Qt::Key_Space);
        EXPECT_EQ(channels()->sendTextPrompt()->text(), "tell 250");
        // Choosing a row takes the chooser away, so the old pointer is of no more use. That is why
        // it is fetched anew after each setTopChannels() below.
        EXPECT_EQ(channels()->channelsList(), nullptr);

        // "List" offers the chooser again; Return chooses, and so does the reader's "Toggle".
        channels()->setTopChannels();
        chooser = channels()->channelsList();
        ASSERT_NE(chooser, nullptr);
        chooser->enableTouch();
        moveTo(chooser->table(), 2);
        QTest::keyClick(chooser->table(), Qt::Key_Return);
        EXPECT_EQ(channels()->sendTextPrompt()->text(), "shout");

        channels()->setTopChannels();
        chooser = channels()->channelsList();
        ASSERT_NE(chooser, nullptr);
        chooser->enableTouch();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chooser->table());
        ASSERT_NE(list, nullptr);
        // The reader's children are numbered like the rows, so child 3 is the same Lobby row that
        // the Space key chose above. Its name is checked before it is toggled, so that a shifted
        // numbering shows up as a wrong name and not as a wrong prompt.
        QAccessibleInterface* lobby = list->child(3);
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(lobby->text(QAccessible::Name), "250 Lobby (English)");
        ASSERT_NE(lobby->actionInterface(), nullptr);
        lobby->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(channels()->sendTextPrompt()->text(), "tell 250");
    }

    // Arrowing along the tab bar changes tabs only: neither the channel chooser nor the board
    // takes the keyboard, so the next arrow still changes the tab. Tab moves into the chooser, at
    // the box over its list, and a click on its tab, with the keyboard on the bar, gives the
    // chooser the keyboard too.
    TEST_F(FirstUseTest, ArrowingAlongTheTabBarChangesTabsOnly)
    {
        launch();
        tabBar()->setFocus(Qt::TabFocusReason);
        // The window opens on tab 0, so four presses of Right visit tabs 1 to 4. The focus is
        // checked after every press, because a page that took the keyboard would receive the next
        // Right itself and the tabs would stop changing.
        for (int tab = 1; tab <= 4; ++tab) {
            QTest::keyClick(tabBar(), Qt::Key_Right);
            EXPECT_EQ(tabBar()->currentIndex(), tab);
            EXPECT_EQ(QApplication::focusWidget(), tabBar()) << "on tab " << tab;
            if (tab == 2) {
                ASSERT_NE(channels()->channelsList(), nullptr);
                EXPECT_TRUE(channels()->channelsList()->isVisible());
            }
        }
        // Two steps back from tab 4 reach tab 2, this time from the other side, and the bar must
        // again keep the keyboard.
        QTest::keyClick(tabBar(), Qt::Key_Left);
        QTest::keyClick(tabBar(), Qt::Key_Left);
        ASSERT_EQ(tabBar()->currentIndex(), 2);
        EXPECT_EQ(QApplication::focusWidget(), tabBar());

        auto* chooser = channels()->channelsList();
        ASSERT_NE(chooser, nullptr);
        QTest::keyClick(tabBar(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), chooser->inputBox());
        // The order inside the chooser is the input box, the go button, then the list. The second
        // Tab is sent straight to the go button, so only the first and the last stop are checked.
        QTest::keyClick(chooser->inputBox(), Qt::Key_Tab);
        QTest::keyClick(chooser->goButton(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), chooser->table());
        QTest::keyClick(chooser->table(), Qt::Key_Right);
        EXPECT_EQ(tabBar()->currentIndex(), 2) << "Right acts in the chooser";

        clickTab(1);
        // The keyboard is put back on the bar before the click. Otherwise the list might have the
        // focus for some other reason, and the check would not show that the click gave it.
        tabBar()->setFocus(Qt::TabFocusReason);
        clickTab(2);
        EXPECT_EQ(QApplication::focusWidget(), chooser->table()) << "a click opens the chooser";
    }

    TEST_F(FirstUseTest, TopConsoleChooserRowsToggleByKeyboardAndForTheReader)
    {
        defaults_.setInteger("UseChannelList", 2);
        launch();
        // The line on channel 7 is in the log before the chooser is opened. Further down the test
        // reads "Channel 7" as child 8 of the list.
        app_->chatLog()->addChat("bob(7): hi\n", "7");
        clickTab(2);
        channels()->setTopChannels();
        auto* chooser = channels()->topConsoleChooser();
        ASSERT_NE(chooser, nullptr);
        QListWidget* table = chooser->table();
        const int shout = 2;
        table->setFocus();
        moveTo(table, 0);
        // Two Downs lead from row 0 to row 2, the shout row. Here Space and Return both toggle:
        // Space marks the row and Return takes the mark off again, while the chooser stays open
        // and the cursor stays where it is. In the channel chooser either key picks the row and
        // closes the list.
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Space);
        EXPECT_TRUE(chooser->selectedChannels().isMarked("shout"));
        QTest::keyClick(table, Qt::Key_Return);
        EXPECT_FALSE(chooser->selectedChannels().isMarked("shout"));
        EXPECT_EQ(table->currentRow(), shout);

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(table);
        QAccessibleInterface* channel = list->child(8);
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->text(QAccessible::Name), "Channel 7");
        channel->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(chooser->selectedChannels().isMarked("7"));
        chooser->backEvent();
    }

    TEST_F(FirstUseTest, ConsoleMenuOpensFromTheKeyboardForThePickedRow)
    {
        launch();
        clickTab(1);
        session::ChatLog& log = *app_->chatLog();
        log.addChat("alice tells you: hello\n", "tell");
        log.addChat("bob tells you: hi\n", "tell");
        app_->settings()->setAgreedToEula(true);
        ConsoleView* console = app_->mainView()->console();
        console->scheduleRebuild();
        console->setFocus();
        // Builds the rows at once. The rebuild asked for above would wait for the event loop, and
        // the row count below would be read too early.
        console->buildFrames();
        ASSERT_EQ(console->accessibleRows().size(), 2u);
        EXPECT_EQ(console->currentElement(), 1) << "the newest entry until one is picked";

        QTest::keyClick(console, Qt::Key_Up);
        // Row 0 is alice and row 1 is bob. The first action of the menu names the speaker, which
        // shows for which row the menu was opened: Up from row 1 must give "Profile alice", and
        // Down again "Profile bob".
        EXPECT_EQ(console->currentElement(), 0);
        QTest::keyClick(console, Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_NE(console->activeMenu(), nullptr);
        EXPECT_TRUE(console->activeMenu()->isVisible());
        EXPECT_EQ(console->activeMenu()->actions().first()->text(), "Profile alice");
        console->activeMenu()->close();

        QTest::keyClick(console, Qt::Key_Down);
        QTest::keyClick(console, Qt::Key_Menu);
        ASSERT_NE(console->activeMenu(), nullptr);
        EXPECT_EQ(console->activeMenu()->actions().first()->text(), "Profile bob");
        console->activeMenu()->close();

        // The reader's "show menu" on a row does the same.
        QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(console);
        // The picked row is still bob's at this point, while the action is asked of alice's.
        // Getting "Profile alice" shows that the menu belongs to the row the reader acts on, not
        // to the one the keyboard last picked.
        QAccessibleInterface* first = rows->child(0);
        ASSERT_NE(first->actionInterface(), nullptr);
        first->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        ASSERT_NE(console->activeMenu(), nullptr);
        EXPECT_EQ(console->activeMenu()->actions().first()->text(), "Profile alice");
        console->activeMenu()->close();

        // Return focuses the console on the row's chat type, as a double click does.
        QTest::keyClick(console, Qt::Key_Return);
        EXPECT_EQ(console->chatSelector(), "tell");
    }

    TEST_F(FirstUseTest, TabKeyGoesThroughEachChatTabInReadingOrder)
    {
        launch();
        clickTab(1);
        auto* main = app_->mainView();
        auto* line = main->commandLine();
        // The order in which the stops are expected. The first one is given the focus and every
        // later one must be reached by a single Tab, so five entries take four presses.
        const std::vector<QWidget*> mainOrder { main->console(), main->chatPrefix(),
            main->observationBoard(), line->inputBox(), line->sendButton() };
        mainOrder.front()->setFocus();
        for (std::size_t i = 1; i < mainOrder.size(); ++i) {
            // The key goes to whichever widget has the focus, not to the one expected. One wrong
            // stop therefore usually makes the following ones fail too, and the first message is
            // the one to read.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), mainOrder[i])
                << "Main View stop " << i << " "
                << QApplication::focusWidget()->metaObject()->className() << " "
                << QApplication::focusWidget()->accessibleName().toStdString();
        }

        defaults_.setInteger("UseChannelList", 2);
        app_.reset();
        // The mode was changed in defaults_ while the first window was still open, and it is the
        // second window, opened here, that is tested in split chat. The pointers taken from the
        // Main View above belong to the window that is gone.
        launch();
        clickTab(2);
        auto* tab = channels();
        const std::vector<QWidget*> splitOrder { tab->bottomConsole(), tab->topConsole(),
            tab->chatPrefix(), tab->customchat(), tab->observationBoard(), tab->inputBox(),
            tab->sendButton() };
        splitOrder.front()->setFocus();
        for (std::size_t i = 1; i < splitOrder.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), splitOrder[i]) << "Split Chat stop " << i;
        }
    }

    TEST_F(FirstUseTest, ReaderHearsTheSelectedTabNamedConsolesRowsOnceAndANamedServerChoice)
    {
        launch();
        clickTab(1);
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabBar());
        ASSERT_NE(bar, nullptr);
        for (int i = 0; i < 5; ++i) {
            QAccessibleInterface* tab = bar->child(i);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            // Exactly one tab may read as selected. After the reader presses tab 3, that state has
            // to move along: 3 gains it and 1 loses it.
            EXPECT_EQ(tab->state().selected, i == 1) << i;
        }
        bar->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(app_->tabWidget()->currentIndex(), 3);
        EXPECT_TRUE(bar->child(3)->state().selected);
        EXPECT_FALSE(bar->child(1)->state().selected);

        app_->chatLog()->addChat("bob tells you: hi\n", "tell");
        app_->settings()->setAgreedToEula(true);
        ConsoleView* main = app_->mainView()->console();
        main->buildFrames();
        QAccessibleInterface* console = QAccessible::queryAccessibleInterface(main);
        EXPECT_FALSE(console->text(QAccessible::Name).isEmpty());
        ASSERT_GE(console->childCount(), 1);
        // The newest row is the last child. Its name is the line without the closing newline it
        // was logged with, and its description must be empty, because a reader that speaks both
        // would say the text twice.
        QAccessibleInterface* row = console->child(console->childCount() - 1);
        EXPECT_EQ(row->text(QAccessible::Name), "bob tells you: hi");
        EXPECT_EQ(row->text(QAccessible::Description), "");
        clickTab(2);
        for (ConsoleView* split : { channels()->topConsole(), channels()->bottomConsole() })
            EXPECT_FALSE(
                QAccessible::queryAccessibleInterface(split)->text(QAccessible::Name).isEmpty());

        auto* logOn = app_->logOnTab();
        const auto choices = logOn->findChildren<QRadioButton*>();
        ASSERT_EQ(choices.size(), 2);
        for (QRadioButton* choice : choices) {
            EXPECT_FALSE(
                QAccessible::queryAccessibleInterface(choice)->text(QAccessible::Name).isEmpty());
            EXPECT_EQ(
                QAccessible::queryAccessibleInterface(choice)->role(), QAccessible::RadioButton);
            // The group is looked up as the direct parent of the button. Putting another widget
            // between the two would fail this test even if the title were still shown.
            auto* group = qobject_cast<QGroupBox*>(choice->parentWidget());
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->title(), "Server");
        }
    }

    TEST_F(FirstUseTest, MainViewStartsBlankAndItsPromptShowsTheWholePrefix)
    {
        launch();
        clickTab(1);
        ConsoleView* console = app_->mainView()->console();
        console->buildFrames();
        EXPECT_EQ(console->rowCount(), 0) << "no placeholder row before anything was said";

        auto* line = app_->mainView()->commandLine();
        // A short prefix, then a long one on the same command line, so the prompt has to grow
        // after it was first laid out. It must be at least as wide as its size hint, so that no
        // text is cut off, and the input box must not start left of the prompt's right edge.
        for (const char* prefix : { "Command", "tell somebodywithalongname" }) {
            line->changePrefix(prefix);
            QLabel* prompt = line->sendTextPrompt();
            EXPECT_EQ(prompt->text(), prefix);
            EXPECT_GE(prompt->width(), prompt->sizeHint().width()) << prefix;
            EXPECT_GE(line->inputBox()->x(), prompt->geometry().right()) << prefix;
        }
    }

    TEST_F(FirstUseTest, PlaceholderServerAddressSaysWhereToSetIt)
    {
        // Both keys are removed before the window opens, so that neither a host nor a port is
        // stored when the log-on is tried.
        for (auto key :
            { connection::ServerHosts::plainDomainKey, connection::ServerHosts::plainPortKey })
            defaults_.removeValue(key);
        launch();
        auto* form = app_->logOnTab();
        form->nameButton()->setText("bob");
        form->passwordButton()->setText("secret");
        form->connectToDAZ()->click();

        QMessageBox* alert = testing::shownAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->windowTitle(), "No Server Address");
        EXPECT_TRUE(alert->text().contains("ServerPlainDomain")) << alert->text().toStdString();
        EXPECT_TRUE(alert->text().contains("ServerPlainPort"));
        EXPECT_FALSE(alert->text().contains("internet"));
        const session::ChatLog& log = *app_->chatLog();
        // The last entry of the log, compared whole with its newline, so nothing may be logged
        // after this line.
        EXPECT_EQ(
            log.getChatAt(log.total() - 1), "no server address is set: nothing was connected\n");
        EXPECT_FALSE(app_->connection().connected());
    }

    // Settings that cannot be stored are told over the window, once while they stay so.
    TEST_F(FirstUseTest, SettingsThatCannotBeStoredAreToldInTheWindow)
    {
        launch();
        const std::string failure = "Could not write /home/u/.config/Corvane/Corvane Chess.ini: "
                                    "it is a folder. Changes to the settings will be lost when "
                                    "the program ends.";
        defaults_.reportStorageFailure(failure);
        QMessageBox* alert = testing::shownAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->windowTitle(), "Settings Not Saved");
        EXPECT_EQ(alert->text().toStdString(), failure);
        // The first box has to be gone before the failure is reported again, or shownAlert() could
        // find that one and the check for "told once" would mean nothing.
        alert->close();
        QCoreApplication::processEvents();
        defaults_.reportStorageFailure(failure);
        EXPECT_EQ(testing::shownAlert(), nullptr) << "told once";
    }

    // A stored host the connect cannot use is not taken for a missing one: the alert names the
    // setting and what is wrong with it, and nothing is connected.
    TEST_F(FirstUseTest, AStoredHostThatCannotBeUsedIsNamedWithItsFault)
    {
        // A host with a port written behind it. The alert has the same title as for a missing
        // address, so the test goes by the text, which must name the setting and say that the port
        // has a field of its own.
        defaults_.setValue(connection::ServerHosts::plainDomainKey, "127.0.0.1:5000");
        launch();
        auto* form = app_->logOnTab();
        form->nameButton()->setText("bob");
        form->passwordButton()->setText("secret");
        form->connectToDAZ()->click();

        QMessageBox* alert = testing::shownAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->windowTitle(), "No Server Address");
        const std::string text = alert->text().toStdString();
        EXPECT_NE(text.find("ServerPlainDomain"), std::string::npos) << text;
        EXPECT_NE(text.find("enter the port in its own field"), std::string::npos) << text;
        EXPECT_FALSE(app_->connection().connected());
    }

    TEST_F(FirstUseTest, EveryWayALogOnEndsEarlyLeavesAConsoleLine)
    {
        // Nothing handles this server's connections: a client gets through to it and then hears
        // nothing. No port is given to listen(), so the system picks a free one, and serverPort()
        // can be read only after listen() has succeeded.
        QTcpServer silent;
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        QTcpServer closing;
        ASSERT_TRUE(closing.listen(QHostAddress::LocalHost));
        QObject::connect(&closing, &QTcpServer::newConnection, &closing, [&closing] {
            // One signal may stand for several waiting clients, so the loop takes them until none
            // is left and hangs up on each.
            while (QTcpSocket* client = closing.nextPendingConnection())
                client->disconnectFromHost();
        });
        struct Row {
            const char* name;
            std::string host;
            std::uint16_t port;
            std::string line;
        };
        // The "invalid" top-level domain is reserved and never resolves, so the first row needs no
        // outside network. The other two use the local servers above, whose ports are already
        // known here.
        const Row rows[] = {
            { "unknown host", "nohost.invalid", 5000, "could not find host" },
            { "server that says nothing", "127.0.0.1", silent.serverPort(),
                "connected to 127.0.0.1 on port " + std::to_string(silent.serverPort())
                    + ", but the server has not answered" },
            { "server that closes at once", "127.0.0.1", closing.serverPort(),
                "connection closed by the server" },
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            defaults_.setValue(connection::ServerHosts::plainDomainKey, row.host);
            defaults_.setInteger(connection::ServerHosts::plainPortKey, row.port);
            shell::ui::ApplicationOptions options;
            // Cuts the wait for the server's first answer to 300 ms, so that the silent server is
            // given up well within the 5 seconds allowed below.
            options.answerWait = std::chrono::milliseconds(300);
            launch(std::move(options));
            app_->logOnTab()->connectAsGuest()->click();
            ConsoleView* console = app_->mainView()->console();
            // Asked again and again until it holds. It rebuilds the rows each time, looks for one
            // that is exactly the expected line, and then answers whether the console is visible.
            // The test never clicks the Main View tab, so the window itself must have turned to it
            // when the log-on was tried.
            const auto onScreen = [&] {
                console->buildFrames();
                for (int r = 0; r < console->rowCount(); ++r) {
                    if (console->rowText(r) == row.line + "\n")
                        return console->isVisible();
                }
                return false;
            };
            // Waiting this way keeps the event loop running, which the client's sockets, the
            // answer timer and the two servers in this same thread all depend on.
            EXPECT_TRUE(QTest::qWaitFor(onScreen, 5000));
            app_.reset();
        }
    }

    TEST_F(FirstUseTest, WindowFitsTheScreenKeepsItsPlaceAndQuitsWithCtrlQ)
    {
        // Uses start() and not launch(), because launch() would impose a size of its own and the
        // size the window gives itself is what is tested.
        start();
        QMainWindow* window = app_->window();
        const QRect room = window->screen()->availableGeometry();
        // Never larger than the screen, also where the screen is smaller than the designed
        // minimum (the offscreen screen is 800 x 800): the page lays itself out for the room it
        // has and needs no sideways scrolling.
        EXPECT_TRUE(room.contains(window->frameGeometry()));
        EXPECT_LE(window->minimumWidth(), room.width());
        EXPECT_LE(window->minimumHeight(), room.height());
        auto* scroller = qobject_cast<QScrollArea*>(app_->tabWidget()->currentWidget());
        ASSERT_NE(scroller, nullptr);
        // Equal widths mean that the page was fitted to the room the scroll area has; a page held
        // at a larger minimum would be wider than the viewport.
        EXPECT_EQ(scroller->widget()->width(), scroller->viewport()->width());
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());

        window->resize(room.width() - 40, room.height() - 40);
        // The size is read back instead of being worked out from the request, since the window's
        // minimum size may keep it larger than asked.
        const QSize left = window->size();
        app_.reset();
        // Closing the window must have stored its geometry under this key. The next window, opened
        // on the same settings, must then come up in the size the first one was left in.
        ASSERT_TRUE(defaults_.value("WindowGeometry"));
        start();
        EXPECT_EQ(app_->window()->size(), left);

        QAction* quit = nullptr;
        // Looks the action up by its shortcut, so its text may change freely, but it has to be
        // added to the window itself to be found here.
        for (QAction* action : app_->window()->actions()) {
            if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Q))
                quit = action;
        }
        ASSERT_NE(quit, nullptr);
        quit->trigger();
        EXPECT_FALSE(app_->window()->isVisible());
    }

} // namespace
} // namespace corvane
