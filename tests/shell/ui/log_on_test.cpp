// The log-on road through the window: the Re-Connect form, the Main View's connection and the
// parser, against the scripted server over 127.0.0.1.
#include "connection/ui/log_on_tab.h"
#include "console/ui/block_dialog.h"
#include "console/ui/chat_policy_bar.h"
#include "console/ui/command_line.h"
#include "console/ui/console_view.h"
#include "console/ui/main_view_tab.h"
#include "platform/folders.h"
#include "platform/memory_credential_store.h"
#include "platform/qt/qt_dispatcher.h"
#include "protocol/logon_lines.h"
#include "protocol/support/fake_daz_server.h"
#include "shell/ui/application.h"
#include "shell/ui/main_window.h"
#include "support/accessible_names.h"
#include "support/local_network.h"

#include "settings/settings_storage.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace corvane::shell::ui {
namespace {

    namespace fs = std::filesystem;
    using connection::ServerHosts;
    using console::ui::BlockDialog;
    using corvane::testing::FakeDazServer;
    using corvane::testing::shownAlert;
    using Step = FakeDazServer::Step;
    using Lines = std::vector<std::string>;
    using namespace std::chrono_literals;

    // Takes the line without its line end, unlike send, whose bytes carry their own "\n" where one
    // is wanted.
    Step expect(std::string line)
    {
        return { Step::Kind::ExpectLine, std::move(line) };
    }
    Step send(std::string bytes)
    {
        return { Step::Kind::Send, std::move(bytes) };
    }

    // Each test gets its own temp folder, in-memory defaults and scripted servers. The tests call
    // startServer before launch, so the port is already in defaults_ when the Application is built
    // from it.
    class LogOnTest : public ::testing::Test {
    protected:
        void SetUp() override
        {
            // The random number keeps two runs at the same time from sharing, and deleting, one
            // folder.
            root_ = fs::temp_directory_path()
                / ("corvane-logon-" + std::to_string(std::random_device {}()));
            fs::create_directories(root_ / "documents");
            // Every test begins with no server to reach, and startServer then opens one endpoint.
            // A client that picks the wrong host therefore fails to connect instead of passing by
            // luck.
            testing::pointHostsAtClosedPort(defaults_);
        }

        // The table test calls this by hand and the framework calls it once more at the end. The
        // second call finds a null client, no servers and no folder, and does nothing.
        void TearDown() override
        {
            // An alert left open would be a top-level widget still there for the next test, where
            // shownAlert() is expected to be null.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox*>(widget))
                    delete widget;
            // The client goes first: a scripted server waits for it to close.
            listener_.reset();
            servers_.clear();
            fs::remove_all(root_);
        }

        // A scripted server on `portKey`'s endpoint; it lives until the client is gone.
        FakeDazServer& startServer(
            std::vector<Step> script, std::size_t chunk, std::string_view portKey)
        {
            // Held by pointer so that the returned reference stays good when a later call makes
            // the vector grow.
            servers_.push_back(std::make_unique<FakeDazServer>(std::move(script), chunk));
            // start() gives the port the server listens on. Storing it under portKey makes that
            // one host setting lead here while the others stay closed.
            defaults_.setInteger(portKey, servers_.back()->start());
            return *servers_.back();
        }

        // Waits until the server has `count` lines, then closes the client so the server finishes.
        void finish(FakeDazServer& server, std::size_t count)
        {
            // EXPECT and not ASSERT: after a timeout the client must still be closed and the
            // server joined below.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return server.receivedLines().size() >= count; }, 10000));
            // Must come before join(), since the server's script ends only when the client has
            // closed.
            listener_.reset();
            server.join();
            EXPECT_FALSE(server.timedOut());
        }

        void launch()
        {
            ApplicationOptions options;
            // Shorter than the 10 second waits in the tests, so a connect that fails by timeout is
            // reported before the test gives up.
            options.connectTimeout = 3s;
            listener_ = std::make_unique<Application>(
                platform::Folders { root_ / "documents", root_ / "resources" }, defaults_,
                dispatcher_, std::move(options));
            listener_->applicationDidFinishLaunching();
            auto store = std::make_unique<platform::MemoryCredentialStore>();
            // The form takes ownership of the store on the next line, so the plain pointer is
            // taken first. Use it only while the application lives.
            credentials_ = store.get();
            form()->setCredentialStore(std::move(store));
        }

        // These three ask listener_ afresh on each call, because the table test builds a new
        // Application for every row and a kept pointer would dangle.
        connection::ui::LogOnTab* form() const { return listener_->logOnTab(); }
        console::ui::MainViewTab* main() const { return listener_->mainView(); }
        int shownTab() const { return listener_->tabWidget()->currentIndex(); }

        // Both members take typed text, whatever their names say. setText replaces what was there,
        // so a second call overwrites the first.
        void fillForm(const QString& name, const QString& password)
        {
            form()->nameButton()->setText(name);
            form()->passwordButton()->setText(password);
        }

        // Collects status lines and ordinary typed commands in log order. The echo of a block
        // command has the type "typed", not typedText, so it is left out and does not count in the
        // sizes the tests check.
        Lines typedTextLines() const
        {
            Lines lines;
            const auto* log = listener_->chatLog();
            for (int i = 0; i < log->total(); ++i) {
                if (log->getTypeAt(i) == session::chat_type::typedText)
                    lines.push_back(log->getChatAt(i));
            }
            return lines;
        }

        fs::path root_;
        platform::MemoryUserDefaults defaults_;
        platform::qt::QtDispatcher dispatcher_;
        // Declared after defaults_ and dispatcher_, which are handed to it, so it is destroyed
        // before them.
        std::unique_ptr<Application> listener_;
        // Not owned; points into the store that launch() gave to the form.
        platform::MemoryCredentialStore* credentials_ = nullptr;
        // As the last member it would be destroyed before listener_, while the client was still
        // connected. TearDown therefore resets the client explicitly first.
        std::vector<std::unique_ptr<FakeDazServer>> servers_;
    };

    const std::string settingsLine = protocol::level2SettingsLine();

    TEST_F(LogOnTest, MemberLogsOnShowsThePolicyBarAndSendsTypedLinesAndBlocks)
    {
        // After the three log-on lines the server sends prompt text and then the datagram that
        // names the user, so the parser has to find the datagram behind the prompt. The script
        // ends after the block command, and the server then closes by itself.
        auto& server = startServer({ expect(settingsLine), expect("bob"), expect("secret"),
                                       send("aics% \x19(0 bob {}\x19)\n"), expect("finger bob"),
                                       expect("multi +censor troll") },
            7, ServerHosts::plainPortKey);
        launch();
        fillForm("bob", "secret");
        form()->connectToDAZ()->click();
        // No event loop has run since the click, so the switch to the Main View does not wait for
        // the server's answer.
        EXPECT_EQ(shownTab(), mainViewIndex);

        // The bar appears only once the log-on datagram has been parsed, so this is also the wait
        // for the log-on. The commands below need it to have happened.
        ASSERT_TRUE(QTest::qWaitFor([&] { return main()->chatPolicyBar()->isVisible(); }, 10000));
        EXPECT_EQ(listener_->connection().sessionState().whoAmI(), "bob");
        EXPECT_TRUE(credentials_->contains("Username"));
        EXPECT_TRUE(credentials_->contains("Password"));

        main()->commandLine()->inputBox()->setText("finger bob");
        main()->commandLine()->inputDidEnd();
        main()->showBlockDialog("troll");
        auto* block = main()->findChild<BlockDialog*>();
        ASSERT_NE(block, nullptr);
        // The button is found by its visible text. If none matched, the last scripted line would
        // never be sent and the wait below would fail.
        for (auto* button : block->findChildren<QPushButton*>()) {
            if (button->text() == "Block")
                button->click();
        }
        // No finish() here: this test needs the server to close first, so that the client notices
        // and logs off.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !listener_->connection().sessionState().loggedOn(); }, 10000));
        server.join();
        EXPECT_FALSE(server.timedOut());
        const auto lines = server.receivedLines();
        // Three log-on lines and two commands make five. With fewer, the two ranges below would
        // overlap or run outside the vector; lines between them are allowed and not compared.
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(
            Lines(lines.begin(), lines.begin() + 3), (Lines { settingsLine, "bob", "secret" }));
        EXPECT_EQ(
            Lines(lines.end() - 2, lines.end()), (Lines { "finger bob", "multi +censor troll" }));
        EXPECT_FALSE(main()->chatPolicyBar()->isVisible()) << "logged off when the server closed";
        const auto status = typedTextLines();
        // The first line is counted but its text is not checked. The block command is missing here
        // because its echo has another type, which the loop below looks for.
        ASSERT_EQ(status.size(), 4u);
        EXPECT_EQ(status[1], "done runnning connect\n");
        EXPECT_EQ(status[2], "finger bob\n");
        EXPECT_EQ(status[3], "connection closed by the server\n");
        const auto* log = listener_->chatLog();
        bool echoed = false;
        for (int i = 0; i < log->total(); ++i)
            echoed |= log->getTypeAt(i) == "typed" && log->getChatAt(i) == "multi +censor troll\n";
        EXPECT_TRUE(echoed) << "the block command is echoed as \"typed\"";
        // A close by the server is told in the console only, unlike a failed connect, which raises
        // an alert.
        EXPECT_EQ(shownAlert(), nullptr);
    }

    TEST_F(LogOnTest, GuestAndHashNamesSendExactlyTheirLines)
    {
        struct Row {
            const char* name;
            QString typed; // empty: "Connect as Guest"
            std::string_view portKey;
            // Used only for typed names; the guest row never touches the segment.
            bool alternate;
            Lines lines;
            std::string whoAmI;
        };
        // The guest row sends "g" and an empty line although the form holds a name and password.
        // "#bo#b" loses both hashes, becomes "bob" and goes to the secondary host even with the
        // alternate segment checked. Plain "bob" with the same segment goes to the main host.
        const Row rows[] = {
            { "guest ignores the form", QString(), ServerHosts::plainPortKey, false,
                { settingsLine, "g", "" }, "guest1234" },
            { "hash name goes to the secondary host without its hashes", "#bo#b",
                ServerHosts::secondaryPortKey, true, { settingsLine, "bob", "pw" }, "bob" },
            { "alternate is the main host", "bob", ServerHosts::mainPortKey, true,
                { settingsLine, "bob", "pw" }, "bob" },
        };
        for (const auto& row : rows) {
            std::vector<Step> steps;
            for (const auto& line : row.lines)
                steps.push_back(expect(line));
            steps.push_back(send("\x19(0 " + row.whoAmI + " {}\x19)\n"));
            // Renews the folder and closes all hosts again, so that only the port of this row
            // leads to a server.
            SetUp();
            auto& server = startServer(steps, 1, row.portKey);
            launch();
            fillForm("member", "pw");
            if (row.typed.isEmpty()) {
                form()->connectAsGuest()->click();
            } else {
                fillForm(row.typed, "pw");
                form()->alternateSegment()->setChecked(row.alternate);
                form()->connectToDAZ()->click();
            }
            // On failure this leaves the whole test, skipping the later rows; the framework's own
            // TearDown then cleans up.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return listener_->connection().sessionState().whoAmI() == row.whoAmI; },
                10000))
                << row.name;
            // Unlike the member on the plain host in the test above, none of these three log-ons
            // shows the bar.
            EXPECT_FALSE(main()->chatPolicyBar()->isVisible()) << row.name;
            finish(server, row.lines.size());
            // The whole list is compared, so one extra line from the client fails the row.
            EXPECT_EQ(server.receivedLines(), row.lines) << row.name;
            TearDown();
        }
    }

    TEST_F(LogOnTest, RefusedLogOnShowsTheFormWithBadNameOrPassword)
    {
        // The client answers the refusal with one empty line, which is the fourth line that
        // finish() waits for below.
        auto& server = startServer({ expect(settingsLine), expect("bob"), expect("wrong"),
                                       send("\x19(69 6\x19)\n"), expect("") },
            64, ServerHosts::plainPortKey);
        launch();
        fillForm("bob", "wrong");
        form()->connectToDAZ()->click();
        // The click has already moved to the Main View, so this becomes true only when the refusal
        // brings the form back.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownTab() == reConnectIndex; }, 10000));
        EXPECT_EQ(form()->warningLabel()->text(), "Bad name or password");
        finish(server, 4);
    }

    TEST_F(LogOnTest, UnreachableServerAlertsWithoutBlockingTheWindow)
    {
        // No server was started, so every host still points at a closed port.
        launch();
        fillForm("bob", "secret");
        form()->connectToDAZ()->click();
        EXPECT_EQ(shownAlert(), nullptr) << "the connect returns at once and goes on in the loop";
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() != nullptr; }, 10000));
        EXPECT_EQ(shownAlert()->windowTitle(), "Check Network Status.");
        EXPECT_EQ(shownAlert()->text(),
            "This application requires internet.  Check that you are connected.");
        const auto status = typedTextLines();
        ASSERT_EQ(status.size(), 2u);
        // rfind with position 0 tests for a prefix; the port number that follows differs from run
        // to run and is left out.
        EXPECT_EQ(status[1].rfind("could not connect to 127.0.0.1 on port ", 0), 0u);

        // A command typed without a connection is not kept for later; the user is told that it was
        // dropped.
        main()->commandLine()->inputBox()->setText("who");
        main()->commandLine()->inputDidEnd();
        EXPECT_EQ(typedTextLines().back(), "not connected to the server: nothing was sent\n");
    }

    TEST_F(LogOnTest, FormChecksComeFirstAndNothingIsSent)
    {
        launch();
        struct Row {
            const char* name;
            QString user;
            QString password;
            QString warning;
        };
        // The first row lacks both fields yet gets the name warning, so the name is checked before
        // the password. The third has a password and a name of 17 letters, a to q, so only the
        // length can stop it.
        const Row rows[] = {
            { "empty form", "", "", "Enter Name or connect as guest" },
            { "no password", "bob", "", "Enter Password or connect as guest" },
            { "seventeen characters", "abcdefghijklmnopq", "pw",
                "Name is no more than 15 characters" },
        };
        for (const auto& row : rows) {
            fillForm(row.user, row.password);
            form()->connectToDAZ()->click();
            EXPECT_EQ(form()->warningLabel()->text(), row.warning) << row.name;
            EXPECT_EQ(shownTab(), reConnectIndex) << row.name;
        }
        // A connect attempt writes status lines, as the tests above show, so an empty list means
        // that none was begun.
        EXPECT_TRUE(typedTextLines().empty());
        EXPECT_FALSE(credentials_->contains("Username"));
    }

    TEST_F(LogOnTest, SavedCredentialsAreFilledInAndDeletedWhenSavingIsTurnedOff)
    {
        launch();
        // Written after launch, so the form can have them only by reading the store when its tab
        // is shown.
        credentials_->write("Username", "bob");
        credentials_->write("Password", "secret");
        form()->tabShown(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form()->nameButton()->text() == "bob"; }, 2000));
        EXPECT_EQ(form()->passwordButton()->text(), "secret");
        EXPECT_EQ(form()->passwordButton()->echoMode(), QLineEdit::Password);

        // The switch starts on, so one click turns saving off. The stored pair must be gone as
        // soon as the click returns, with no wait.
        form()->passSwitch()->click();
        EXPECT_FALSE(listener_->settings()->saveNamePass());
        EXPECT_FALSE(credentials_->contains("Username"));
        EXPECT_FALSE(credentials_->contains("Password"));
    }

    TEST_F(LogOnTest, EveryFieldAndButtonIsNamedByItsVisibleText)
    {
        launch();
        EXPECT_TRUE(testing::controlsWithWrongNames(form()).isEmpty())
            << testing::controlsWithWrongNames(form()).join("; ").toStdString();
        listener_->tabWidget()->setCurrentIndex(mainViewIndex);
        EXPECT_TRUE(testing::controlsWithWrongNames(main()).isEmpty())
            << testing::controlsWithWrongNames(main()).join("; ").toStdString();
    }

    TEST_F(LogOnTest, ObservationBoardComesAndGoesWithTheButtonAndTellsItsHintOnce)
    {
        launch();
        listener_->tabWidget()->setCurrentIndex(mainViewIndex);
        auto* button = main()->observationBoard();
        EXPECT_EQ(button->text(), "Observe Board");
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        // The slot exists only while a board is shown: the first click creates it and the second
        // brings the pointer back to null.
        ASSERT_NE(main()->observationSlot(), nullptr);
        EXPECT_EQ(button->text(), "Remove Board");
        const QRect board = main()->observationSlot()->geometry();
        EXPECT_EQ(board.y(), 30);
        // A board 300 wide must be 330 high: a square plus 30 more.
        EXPECT_EQ(board.height(), board.width() + 30) << "in the console's top right corner";
        EXPECT_GT(board.x(), main()->width() / 3);
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_EQ(main()->observationSlot(), nullptr);
        EXPECT_EQ(button->text(), "Observe Board");

        const auto* log = listener_->chatLog();
        // An empty hint must leave the flag unset; otherwise the real hint below would never be
        // told.
        main()->addBoard(1, "");
        main()->removeBoard();
        EXPECT_FALSE(listener_->shownAddBoardMessage()) << "an observe request has no hint";
        main()->addBoard(1, "Click Send To Move Forward");
        EXPECT_EQ(log->getChatAt(log->total() - 1), "Click Send To Move Forward\n");
        EXPECT_EQ(log->getTypeAt(log->total() - 1), "tell");
        main()->removeBoard();
        // Taken after the hint was told once, so the same call again must add no row to the log.
        const int total = log->total();
        main()->addBoard(1, "Click Send To Move Forward");
        EXPECT_EQ(log->total(), total) << "the hint is told once per run";
    }

    TEST_F(LogOnTest, AgreeingHidesThePolicyBarAndIsStored)
    {
        launch();
        // Sets the state directly instead of logging on to a server, so the bar has to be updated
        // by hand on the next line.
        listener_->connection().sessionState().setLoggedOn(true);
        main()->updateEulaViewHidden();
        // isHidden() looks at the bar's own flag. isVisible() would also need the Main View to be
        // the tab on show, and this test never switches to it.
        EXPECT_FALSE(main()->chatPolicyBar()->isHidden());
        main()->agreeToEula();
        EXPECT_TRUE(main()->chatPolicyBar()->isHidden());
        // A fresh settings object loaded from the same defaults_ shows that the agreement was
        // written out and not only kept in memory.
        settings::SharedSettings reloaded;
        settings::SettingsStorage(defaults_, reloaded).loadAllSettings();
        EXPECT_FALSE(reloaded.lockChat(false));
    }

    // The bar stands in a band of its own over the console, covering no row, and Tab reaches it
    // first, as the eye does; once agreed the console takes the band back.
    TEST_F(LogOnTest, PolicyBarStandsOverTheConsoleAndComesFirstByKeyboard)
    {
        launch();
        listener_->window()->resize(1024, 768);
        listener_->window()->show();
        listener_->connection().sessionState().setLoggedOn(true);
        listener_->tabWidget()->setCurrentIndex(mainViewIndex);
        main()->updateEulaViewHidden();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main()->chatPolicyBar()->isVisible(); }));
        auto* console = main()->console();
        const QRect bar = main()->chatPolicyBar()->geometry();
        EXPECT_FALSE(bar.intersects(console->geometry()));
        // QRect::bottom() is top + height - 1, hence the + 1: a bar at 0 with height 40 has bottom
        // 39, and the console starts at 40.
        EXPECT_EQ(bar.bottom() + 1, console->geometry().top());

        auto* agree = main()->chatPolicyBar()->findChild<QPushButton*>();
        ASSERT_NE(agree, nullptr);
        // Tab from the tab bar into the page, and on through it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(listener_->window()));
        listener_->tabWidget()->tabBar()->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> order;
        // Stops at the six widgets expected below. The limit of 20 presses ends the loop if focus
        // never gets into the page; stops outside the Main View use up a press but are not
        // recorded.
        for (int presses = 0; presses < 20 && order.size() < 6; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (main()->isAncestorOf(QApplication::focusWidget()))
                order.push_back(QApplication::focusWidget());
        }
        const std::vector<QWidget*> expected { agree, console, main()->chatPrefix(),
            main()->observationBoard(), main()->commandLine()->inputBox(),
            main()->commandLine()->sendButton() };
        EXPECT_EQ(order, expected);

        main()->agreeToEula();
        EXPECT_TRUE(main()->chatPolicyBar()->isHidden());
        // Compared with the rectangle saved before the bar was hidden: the console's top must move
        // up to where the bar's was.
        EXPECT_EQ(console->geometry().top(), bar.top());
    }

    TEST_F(LogOnTest, DoubleTapFocusSetsStatusTextAndPrefix)
    {
        launch();
        listener_->tabWidget()->setCurrentIndex(mainViewIndex);
        auto* console = main()->console();
        // The selector is set by hand because rowDoubleClicked is called directly, without a real
        // double click on the console.
        console->setChatSelector("250");
        main()->rowDoubleClicked("250");
        EXPECT_EQ(main()->commandLine()->sendTextPrompt()->text(), "tell 250");
        EXPECT_EQ(main()->statusBarLabel()->text(),
            "Focused on 250. Double click console to see all chat.");
        // The focus is kept for the next visit of the tab.
        main()->tabHidden(true);
        // Cleared between hiding and showing, so "250" can come back only from what the tab
        // remembered.
        console->setChatSelector("");
        main()->tabShown(true);
        EXPECT_EQ(console->chatSelector(), "250");

        // A history selector is shown to the user as game_list, and the prompt goes back to
        // "Command" instead of "tell" with a name.
        console->setChatSelector("game_history_bob");
        main()->rowDoubleClicked("game_history_bob");
        EXPECT_EQ(main()->statusBarLabel()->text(),
            "Focused on game_list. Double click console to see all chat.");
        EXPECT_EQ(main()->commandLine()->sendTextPrompt()->text(), "Command");

        console->setChatSelector("");
        main()->rowDoubleClicked("");
        EXPECT_EQ(main()->statusBarLabel()->text(), "Double click on a type of text to focus in.");
    }

    TEST_F(LogOnTest, ClearChatKeepsTheEchoedCommands)
    {
        launch();
        auto* log = listener_->chatLog();
        // One row of each kind: the echoed command must survive the clearing and move to index 0,
        // while the tell goes.
        log->addChat("multi +censor bob\n", session::chat_type::typed);
        log->addChat("bob: hi\n", session::chat_type::tell);
        main()->doClearChat();
        ASSERT_EQ(log->total(), 1);
        EXPECT_EQ(log->getChatAt(0), "multi +censor bob\n");
    }

} // namespace
} // namespace corvane::shell::ui
