/*
 * Runs a Connection over real TCP sockets against a scripted server on the local machine. The
 * tests check the lines that reach the server, the entries left in the chat log and the calls made
 * to the listener. The fixture holds one session, and its host settings lead to a closed port
 * except for the one key a test aims at its server. Results arrive through the Qt event loop, so
 * each test waits with QTest::qWaitFor, which keeps events running, and joins the server before
 * reading what it recorded.
 */
#include "connection/connection.h"

#include "connection/host_choice.h"
#include "connection/server_hosts.h"
#include "protocol/logon_lines.h"

#include "platform/qt/tcp_server_socket.h"
#include "platform/user_defaults.h"
#include "protocol/support/fake_daz_server.h"
#include "support/local_network.h"

#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::connection {
namespace {

    using testing::closedPort;
    using testing::FakeDazServer;
    using namespace std::chrono_literals;
    using Step = FakeDazServer::Step;
    using Lines = std::vector<std::string>;

    struct Listener : ConnectionListener {
        int alerts = 0;
        int loggedOffCount = 0;
        void networkUnavailable() override { ++alerts; }
        void loggedOff() override { ++loggedOffCount; }
    };

    struct SessionFixture : ::testing::Test {
        SessionFixture() { session.setListener(&listener); }

        platform::qt::TcpNetworkAccess network;
        session::ChatLog chatLog;
        session::ChatLog gameChatLog;
        settings::SharedSettings settings;
        Listener listener;
        // These are references into listener, so it has to be declared before them, and setting
        // loggedOff to 0 in a test resets the listener's own counter.
        int& alerts = listener.alerts;
        int& loggedOff = listener.loggedOffCount;
        // Members are built in declaration order and destroyed in reverse, so the network,
        // settings, logs and listener exist before the session and are still there when it goes.
        Connection session { network, settings, chatLog, gameChatLog, 2s };
        platform::MemoryUserDefaults defaults;

        // Main host and plain domain lead nowhere unless a row points one at the fake server.
        ServerHosts hostsWith(std::string_view key, std::uint16_t port)
        {
            // The closed port has to be set first: in the other order it would overwrite the port
            // of the running server.
            testing::pointHostsAtClosedPort(defaults);
            defaults.setInteger(key, port);
            return ServerHosts(defaults);
        }

        Lines statusLines() const
        {
            Lines lines;
            for (int i = 0; i < chatLog.total(); ++i) {
                // Status messages are logged as typed text, so this filter leaves out what the
                // server sent.
                if (chatLog.getTypeAt(i) == session::chat_type::typedText)
                    lines.push_back(chatLog.getChatAt(i));
            }
            return lines;
        }
    };

    const std::string settingsLine = protocol::level2SettingsLine();

    TEST_F(SessionFixture, LogOnLinesGoOutExactlyOnceConnected)
    {
        struct Row {
            const char* name;
            const char* typed;
            const char* password;
            bool alternate;
            std::string_view portKey;
            Lines lines;
        };
        // The server listens behind one port key per row, so a log on that gets through also
        // proves the choice of host. "#bo#b" has alternate set like the row before it, yet must
        // reach the secondary host, and its name is sent as "bob" with both number signs removed.
        // A null typed name stands for a guest, who sends "g" and an empty line.
        const Row rows[] = {
            { "member on the plain domain", "bob", "secret", false, ServerHosts::plainPortKey,
                { settingsLine, "bob", "secret" } },
            { "member on the main host", "bob", "secret", true, ServerHosts::mainPortKey,
                { settingsLine, "bob", "secret" } },
            { "hash name on the secondary host", "#bo#b", "pw", true, ServerHosts::secondaryPortKey,
                { settingsLine, "bob", "pw" } },
            { "guest", nullptr, nullptr, false, ServerHosts::plainPortKey,
                { settingsLine, "g", "" } },
        };
        for (const auto& row : rows) {
            // The server expects the row's lines in order and then sends its greeting. When the
            // script has run out the connection ends, which brings the loggedOff call awaited
            // below.
            std::vector<Step> script;
            for (const auto& line : row.lines)
                script.push_back({ Step::Kind::ExpectLine, line });
            script.push_back({ Step::Kind::Send, "Welcome\n" });
            FakeDazServer server(script, 1);
            const auto hosts = hostsWith(row.portKey, server.start());
            const auto typed = row.typed ? std::string(row.typed) : std::string("g");
            // The session and its counter are shared by the rows, so without this reset the wait
            // would succeed at once from the second row on. Reusing the session also shows that it
            // can log on again after a close.
            loggedOff = 0;
            session.logOn(chooseHost(typed, row.alternate, hosts),
                row.typed ? protocol::memberLogOnLines(row.typed, row.password)
                          : protocol::guestLogOnLines());
            ASSERT_TRUE(QTest::qWaitFor([&] { return loggedOff == 1; }, 10000)) << row.name;
            server.join();
            EXPECT_FALSE(server.timedOut()) << row.name;
            EXPECT_EQ(server.receivedLines(), row.lines) << row.name;
            // One entry follows the greeting, the status line about the closed connection, so the
            // greeting is the last but one.
            EXPECT_EQ(chatLog.getChatAt(chatLog.total() - 2), "Welcome\n") << row.name;
            EXPECT_FALSE(session.connected()) << row.name;
        }
        EXPECT_EQ(alerts, 0);
    }

    TEST_F(SessionFixture, StatusLinesOfASessionTheServerCloses)
    {
        FakeDazServer server({ { Step::Kind::ExpectLine, "" } }, 64);
        const auto port = server.start();
        const auto hosts = hostsWith(ServerHosts::plainPortKey, port);
        // Set by hand so that the last check of this test can see the flag go back to false.
        session.sessionState().setLoggedOn(true);
        session.logOn(chooseHost("g", false, hosts), protocol::guestLogOnLines());
        ASSERT_TRUE(QTest::qWaitFor([&] { return loggedOff == 1; }, 10000));
        server.join();
        EXPECT_EQ(statusLines(),
            (Lines { "trying to connect to 127.0.0.1 on port " + std::to_string(port) + "\n",
                "done runnning connect\n", "connection closed by the server\n" }));
        EXPECT_FALSE(session.sessionState().loggedOn());
    }

    TEST_F(SessionFixture, UnreachableServerGivesTheAlertAndSendsNothing)
    {
        const auto hosts = hostsWith(ServerHosts::plainPortKey, closedPort());
        session.logOn(chooseHost("bob", false, hosts), protocol::memberLogOnLines("bob", "pw"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return alerts == 1; }, 10000));
        const auto lines = statusLines();
        // Exactly two lines are expected, the attempt and its failure. The failure is compared by
        // its beginning, since rfind with position 0 matches only at the start of the text.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].rfind("could not connect to 127.0.0.1 on port ", 0), 0u);
        EXPECT_FALSE(session.connected());

        // Sending without a connection returns false and also leaves a line in the chat log, so
        // the user can see that the text went nowhere.
        EXPECT_FALSE(session.send("tell bob hi"));
        EXPECT_EQ(chatLog.getChatAt(chatLog.total() - 1),
            "not connected to the server: nothing was sent\n");
    }

} // namespace
} // namespace corvane::connection
