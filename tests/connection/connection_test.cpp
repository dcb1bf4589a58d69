/*
 * Checks the connection as a whole, from log-on through sending and receiving to the server
 * closing, over a fake network that the test drives by hand. Connection reports in two ways: lines
 * in the chat log and calls to a listener. The tests watch both, together with the bytes written
 * to the fake socket. The session number is 0 while there is no connection and changes with the
 * next connect.
 */
#include "connection/connection.h"

#include "connection/support/fake_network.h"
#include "protocol/logon_lines.h"
#include "protocol/send_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::connection {
namespace {

    using testing::FakeNetwork;

    struct Listener : ConnectionListener {
        int alerts = 0;
        int loggedOffCount = 0;
        void networkUnavailable() override { ++alerts; }
        void loggedOff() override { ++loggedOffCount; }
    };

    class ConnectionTest : public ::testing::Test {
    protected:
        // The members are already built when this body runs, so the listener is in place before a
        // test can log on.
        ConnectionTest() { connection.setListener(&listener); }

        // Connects to 127.0.0.1 through the fake network; the log-on lines go out.
        void connect(protocol::LogOnLines lines = protocol::memberLogOnLines("tester", "hunter2"))
        {
            const ServerHost host { "daz.example", 5000 };
            // The three steps have to come in this order: logOn starts the lookup, the answer
            // opens a socket, and the finished connect lets the lines out.
            connection.logOn({ host, host }, std::move(lines));
            network.answer({ { platform::AddressFamily::IPv4, "127.0.0.1" } });
            network.finishConnect(platform::ConnectOutcome::Connected);
        }

        std::vector<std::string> statusLines() const
        {
            std::vector<std::string> lines;
            for (int i = 0; i < chatLog.total(); ++i) {
                // Status lines share the chat log with other text and are picked out by their
                // type.
                if (chatLog.getTypeAt(i) == session::chat_type::typedText)
                    lines.push_back(chatLog.getChatAt(i));
            }
            return lines;
        }

        // Connection keeps using the objects above it, so it stays last: it is built after them
        // and destroyed before them.
        FakeNetwork network;
        settings::SharedSettings settings;
        session::ChatLog chatLog;
        session::ChatLog gameChatLog;
        Listener listener;
        Connection connection { network, settings, chatLog, gameChatLog };
    };

    TEST_F(ConnectionTest, LogOnLinesGoOutOnceConnectedAndCommandsAreOneLineEach)
    {
        EXPECT_EQ(connection.session(), 0u);
        connect();
        EXPECT_NE(connection.session(), 0u);
        // The text after the line break is dropped, so one call cannot slip a second command to
        // the server, and the send still counts as done.
        EXPECT_TRUE(connection.send("multi set bell 0\nsecond line"));
        EXPECT_EQ(network.sockets.back()->written,
            protocol::level2SettingsLine() + "\ntester\nhunter2\nmulti set bell 0\n");
    }

    TEST_F(ConnectionTest, NothingSentWithoutAConnectionLeavesAStatusLine)
    {
        EXPECT_FALSE(connection.send("tell friend hi"));
        EXPECT_EQ(statusLines(),
            (std::vector<std::string> { "not connected to the server: nothing was sent\n" }));
        // Sending while offline leaves a line in the log but raises no alert; the alert is for a
        // write that fails on an open connection.
        EXPECT_EQ(listener.alerts, 0);
    }

    TEST_F(ConnectionTest, FailedWriteShowsTheNetworkAlert)
    {
        connect();
        network.sockets.back()->failWrites = true;
        EXPECT_FALSE(connection.send("tell friend hi"));
        EXPECT_EQ(listener.alerts, 1);
        EXPECT_EQ(statusLines().back(), "exception in sendToDaz\n");
    }

    TEST_F(ConnectionTest, APasswordThatCannotBeWrittenNeverReachesTheLog)
    {
        const ServerHost host { "daz.example", 5000 };
        connection.logOn({ host, host }, protocol::memberLogOnLines("tester", "hunter2"));
        network.answer({ { platform::AddressFamily::IPv4, "127.0.0.1" } });
        // The failure has to be switched on after the socket exists and before the log-on lines go
        // out, which is why the connect helper is not used here.
        network.sockets.back()->failWrites = true;
        ::testing::internal::CaptureStderr();
        network.finishConnect(platform::ConnectOutcome::Connected);
        const std::string log = ::testing::internal::GetCapturedStderr();
        // Finding the name first proves that the failure was logged at all; without it the missing
        // password would prove nothing.
        EXPECT_NE(log.find("send failed: tester"), std::string::npos) << log;
        EXPECT_EQ(log.find("hunter2"), std::string::npos) << log;
    }

    TEST_F(ConnectionTest, EachConnectIsANewSessionAndTheServerClosingLogsOff)
    {
        connect();
        const auto first = connection.session();
        // Logged on by hand, so that the close below has a state to reset.
        connection.sessionState().setLoggedOn(true);
        network.sockets.back()->closed();
        EXPECT_EQ(connection.session(), 0u);
        EXPECT_FALSE(connection.sessionState().loggedOn());
        EXPECT_EQ(listener.loggedOffCount, 1);
        EXPECT_EQ(statusLines().back(), "connection closed by the server\n");
        connect();
        EXPECT_NE(connection.session(), first);
    }

    TEST_F(ConnectionTest, ReceivedBytesGoStraightToTheParser)
    {
        connect();
        // The escape \x19 ends at the bracket because that is no hex digit. This one message both
        // names the user and marks the session as logged on.
        network.sockets.back()->receiver("\x19(0 tester 0\x19)");
        EXPECT_EQ(connection.sessionState().whoAmI(), "tester");
        EXPECT_TRUE(connection.sessionState().loggedOn());
    }

} // namespace
} // namespace corvane::connection
