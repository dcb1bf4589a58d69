// The whole running window for a test: a fresh root holding its documents folder, every stored
// server host leading to a closed port, and, when a test asks, the scripted server the window
// logs on to as bob. The window, the server, the root and any message box or menu the test left
// open go with the test. A template over the gtest base, so a parametrised test can use it too.
#pragma once

#include "board/ui/board_tab.h"
#include "connection/server_hosts.h"
#include "connection/ui/log_on_tab.h"
#include "platform/folders.h"
#include "platform/qt/qt_dispatcher.h"
#include "platform/user_defaults.h"
#include "protocol/logon_lines.h"
#include "protocol/support/fake_daz_server.h"
#include "shell/ui/application.h"
#include "shell/ui/support/server_lines.h"
#include "support/local_network.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace corvane::testing {

template <class Base = ::testing::Test> class RunningWindowFixture : public Base {
protected:
    void SetUp() override
    {
        root_ = std::filesystem::temp_directory_path()
            / ("corvane-window-" + std::to_string(std::random_device {}()));
        std::filesystem::create_directories(root_ / "documents");
        pointHostsAtClosedPort(defaults_);
    }

    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(widget) || qobject_cast<QMenu*>(widget))
                delete widget;
        }
        app_.reset();
        if (server_)
            server_->join();
        std::filesystem::remove_all(root_);
    }

    // The window as the program opens it, not yet waited for.
    void open(shell::ui::ApplicationOptions options = {},
        const std::filesystem::path& resources = CORVANE_RESOURCES)
    {
        app_ = std::make_unique<shell::ui::Application>(
            platform::Folders { root_ / "documents", resources }, defaults_, dispatcher_,
            std::move(options));
        app_->applicationDidFinishLaunching();
    }

    // The scripted server, which first takes bob's log-on, then the window set to reach it.
    void openOn(std::vector<FakeDazServer::Step> script)
    {
        using namespace std::chrono_literals;
        script.insert(script.begin(),
            { expect(protocol::level2SettingsLine()), expect("bob"), expect("secret"),
                send(dg("0 bob {}") + "\nbell set to 0.\n") });
        server_ = std::make_unique<FakeDazServer>(std::move(script), 64);
        defaults_.setInteger(connection::ServerHosts::plainPortKey, server_->start());
        shell::ui::ApplicationOptions options;
        options.connectTimeout = 3s;
        open(std::move(options));
    }

    // Whether the window, at `size`, became shown and active.
    [[nodiscard]] bool showAt(QSize size)
    {
        app_->window()->resize(size);
        return QTest::qWaitForWindowActive(app_->window());
    }

    void logOnAsBob()
    {
        auto* form = app_->logOnTab();
        form->nameButton()->setText("bob");
        form->passwordButton()->setText("secret");
        form->connectToDAZ()->click();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return app_->connection().sessionState().fullyLoggedOn(); }, 10000));
    }

    // A command typed on the Board tab and entered.
    void type(const std::string& line)
    {
        auto* tab = app_->boardTab();
        tab->typingField()->setText(QString::fromStdString(line));
        tab->inputDidEnd();
    }

    bool serverHad(const std::string& line) const
    {
        const auto lines = server_->receivedLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::filesystem::path root_;
    platform::MemoryUserDefaults defaults_;
    platform::qt::QtDispatcher dispatcher_;
    std::unique_ptr<FakeDazServer> server_;
    std::unique_ptr<shell::ui::Application> app_;
};

} // namespace corvane::testing
