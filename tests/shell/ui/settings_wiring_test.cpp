// The Settings tab in the running window: a chat colour chosen through its row colours that chat
// in the consoles and is there again after a restart, and a server address typed in its Server
// section is the one the next "Connect" uses.
#include "shell/ui/application.h"

#include "connection/ui/log_on_tab.h"
#include "console/chat_colors.h"
#include "console/ui/chat_color_table.h"
#include "console/ui/console_view.h"
#include "console/ui/main_view_tab.h"
#include "platform/folders.h"
#include "platform/qt/qt_dispatcher.h"
#include "protocol/logon_lines.h"
#include "protocol/support/fake_daz_server.h"
#include "settings/settings_rows.h"
#include "settings/ui/settings_tab.h"
#include "support/local_network.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace corvane::shell::ui {
namespace {

    namespace fs = std::filesystem;
    using corvane::testing::FakeDazServer;
    using Id = settings::SettingsRowId;
    using Step = FakeDazServer::Step;

    // Each test starts with its own root folder and in-memory defaults, then calls launch()
    // itself, so it can feed or preset things first or start the window twice. Both launches share
    // defaults_ and root_, and that is what lets a second window find what the first one stored.
    class SettingsWiringTest : public ::testing::Test {
    protected:
        void SetUp() override
        {
            // The random number in the name keeps runs from sharing a folder; TearDown deletes the
            // whole tree.
            root_ = fs::temp_directory_path()
                / ("corvane-settings-" + std::to_string(std::random_device {}()));
            fs::create_directories(root_ / "documents");
            // Done before launch(), so a window that tries a stored host meets a closed port until
            // a test types another address.
            corvane::testing::pointHostsAtClosedPort(defaults_);
        }

        void TearDown() override
        {
            // topLevelWidgets() returns a list by value, so deleting a box does not disturb the
            // loop. The boxes go while the window still exists.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox*>(widget))
                    delete widget;
            app_.reset();
            fs::remove_all(root_);
        }

        void launch()
        {
            app_ = std::make_unique<Application>(
                platform::Folders { root_ / "documents", root_ / "resources" }, defaults_,
                dispatcher_);
            app_->applicationDidFinishLaunching();
        }

        void showTab(int index) { app_->tabWidget()->setCurrentIndex(index); }

        // Null when the row's control is not a Control, since qobject_cast checks the real type.
        template <typename Control> Control* control(Id id) const
        {
            return qobject_cast<Control*>(app_->settingsTab()->control(id));
        }

        // Selecting the old text first makes the typed keys replace it: "5000" becomes "6000", not
        // "50006000". Return then ends the edit as a user would. A null field ends this helper,
        // not the calling test.
        void type(Id id, const QString& text)
        {
            auto* field = control<QLineEdit>(id);
            ASSERT_NE(field, nullptr);
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
        }

        fs::path root_;
        platform::MemoryUserDefaults defaults_;
        platform::qt::QtDispatcher dispatcher_;
        // Declared last so that it is destroyed first, ahead of the defaults and dispatcher it was
        // built with.
        std::unique_ptr<Application> app_;
    };

    TEST_F(SettingsWiringTest, AChatColourChosenThroughItsRowColoursTheConsolesAndStays)
    {
        const platform::Color teal { 0, 128, 128, 255 };
        launch();
        // As after the chat policy was agreed to, so the shout is shown.
        app_->settings()->setLockChat(false);
        // The shout is fed before the colour is picked, so the check below covers text received
        // under the earlier colour.
        app_->parser().feed("\x19(32 shouter {} 0 \x19{anyone for blitz\x19}\x19)\n");
        showTab(4);
        control<QPushButton>(Id::ChatColors)->click();
        auto* table = app_->window()->findChild<console::ui::ChatColorTable*>();
        ASSERT_NE(table, nullptr) << "the row opens the chat colour table";
        const auto rows = table->table()->findItems(QStringLiteral("shout"), Qt::MatchExactly);
        ASSERT_FALSE(rows.isEmpty());
        table->didSelectRow(rows.front()->row());
        table->colorChooser()->setCurrentColor(QColor(0, 128, 128));
        table->colorChooser()->accept();
        table->close();

        showTab(1);
        auto* console = app_->mainView()->console();
        ASSERT_TRUE(QTest::qWaitFor([&] { return console->rowCount() > 0; }, 5000));
        const QImage drawn = console->viewport()->grab().toImage();
        // Counts exact matches, so glyph edges blended with the background do not add to it; 21
        // such pixels pass and 20 do not.
        int tealPixels = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                tealPixels += drawn.pixelColor(x, y) == QColor(0, 128, 128) ? 1 : 0;
        }
        EXPECT_GT(tealPixels, 20) << "the shout is drawn in the chosen colour";

        // launch() builds the new window before its assignment drops the old one, so this reset
        // keeps the two from overlapping.
        app_.reset();
        launch();
        EXPECT_EQ(app_->chatColors().getColor("shout"), teal) << "after a restart";
    }

    TEST_F(SettingsWiringTest, AServerAddressTypedInTheServerSectionIsTheOneTheNextConnectUses)
    {
        FakeDazServer server({ { Step::Kind::ExpectLine, protocol::level2SettingsLine() },
                                 { Step::Kind::ExpectLine, "g" }, { Step::Kind::ExpectLine, "" } },
            64);
        // The port is known once the server has started, so this comes before the port is typed.
        const auto port = server.start();
        launch();
        showTab(4);
        type(Id::ServerPlainDomain, QStringLiteral("127.0.0.1"));
        type(Id::ServerPlainPort, QString::number(port));

        showTab(0);
        app_->logOnTab()->connectGuestAction();
        // Three lines match the three scripted steps. As an EXPECT, a failed wait still lets the
        // window be closed and the server joined below.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.receivedLines().size() >= 3; }, 10000));
        app_.reset();
        server.join();
        EXPECT_FALSE(server.timedOut());
    }

} // namespace
} // namespace corvane::shell::ui
