/*
 * Checks one connection attempt from lookup to close. ServerConnection looks up the host, opens a
 * socket to the first address, and retries once after an error but not after a time-out. The fake
 * network holds back its answers until the test gives them, so the state between two steps can be
 * examined. Results arrive through a listener whose events are compared in order. A new connect
 * makes the earlier attempt void, and its late answers must have no effect.
 */
#include "connection/server_connection.h"

#include "connection/support/fake_network.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace corvane::connection {
namespace {

    using platform::AddressFamily;
    using platform::ConnectOutcome;
    using namespace std::chrono_literals;

    using testing::FakeNetwork;
    using testing::FakeSocket;

    // Status lines and callbacks go into one list, so that their order relative to each other can
    // be checked. Angle brackets mark the callbacks, and received bytes are kept apart because
    // they may come in chunks.
    struct RecordingListener : ServerConnectionListener {
        std::vector<std::string> events;
        std::string bytes;
        void connectionStatus(std::string_view line) override
        {
            events.push_back(std::string(line));
        }
        void networkUnavailable() override { events.push_back("<alert>"); }
        void connected(platform::ServerSocket& socket) override
        {
            events.push_back("<connected>");
            // Stands for the log-on lines, written on the socket that is handed over here.
            socket.write("name\n");
        }
        void received(std::string_view chunk) override { bytes += chunk; }
        void connectionClosed() override { events.push_back("<closed>"); }
    };

    const ServerHost daz { "daz.test", 5000 };
    // Both addresses come from ranges reserved for documentation.
    const platform::NetworkAddress v4 { AddressFamily::IPv4, "192.0.2.1" };
    const platform::NetworkAddress v6 { AddressFamily::IPv6, "2001:db8::1" };

    // The connection refers to the network and the listener, so it is declared after them and
    // destroyed first.
    struct ServerConnectionTest : ::testing::Test {
        FakeNetwork network;
        RecordingListener listener;
        ServerConnection connection { network, listener, 250ms };
    };

    TEST_F(ServerConnectionTest, ConnectsFirstAddressThenLetsTheLogOnLinesOut)
    {
        connection.connect(daz, daz);
        ASSERT_EQ(network.lookups, std::vector<std::string> { "daz.test" });
        // No status line appears until the lookup is answered, because an unknown host must not be
        // announced as being tried.
        EXPECT_TRUE(listener.events.empty());
        network.answer({ v6, v4 });
        ASSERT_EQ(network.sockets.size(), 1u);
        // The order of the answer decides, not the family: IPv6 is tried here because it is listed
        // first.
        EXPECT_EQ(network.sockets[0]->family, AddressFamily::IPv6);
        EXPECT_EQ(network.sockets[0]->address, "2001:db8::1");
        EXPECT_EQ(network.sockets[0]->port, 5000);
        EXPECT_EQ(network.sockets[0]->timeout, 250ms);
        EXPECT_EQ(connection.socket(), nullptr) << "no socket to send on before it is connected";
        EXPECT_EQ(listener.events,
            std::vector<std::string> { "trying to connect to daz.test on port 5000" });

        network.finishConnect(ConnectOutcome::Connected);
        // "<connected>" comes before the closing status line, so the log-on lines are written
        // before success is reported.
        EXPECT_EQ(listener.events,
            (std::vector<std::string> { "trying to connect to daz.test on port 5000", "<connected>",
                "done runnning connect" }));
        EXPECT_EQ(network.sockets[0]->written, "name\n");
        EXPECT_EQ(connection.socket(), network.sockets[0]);

        network.sockets[0]->receiver("<12> rnbqkbnr");
        EXPECT_EQ(listener.bytes, "<12> rnbqkbnr");
    }

    TEST_F(ServerConnectionTest, StatusLineNamesTheShownEndpoint)
    {
        // The first argument is where to connect and the second is what the user sees.
        connection.connect({ "second.test", 5000 }, daz);
        network.answer({ v4 });
        EXPECT_EQ(listener.events[0], "trying to connect to daz.test on port 5000");
    }

    TEST_F(ServerConnectionTest, UnknownHostIsReportedWithTheAlertAndNoSocket)
    {
        connection.connect(daz, daz);
        network.answer({}, "Host not found");
        // With no address there is neither a "trying" line nor a socket; the resolver's own
        // message is not among the events.
        EXPECT_EQ(listener.events, (std::vector<std::string> { "could not find host", "<alert>" }));
        EXPECT_TRUE(network.sockets.empty());
    }

    TEST_F(ServerConnectionTest, ErrorIsRetriedOnceOnAFreshSocketOfTheNextAddressFamily)
    {
        connection.connect(daz, daz);
        network.answer({ v4, v6 });
        network.finishConnect(ConnectOutcome::Error);
        // The first error passes without an event. It opens a second socket, and the next address
        // of the other family is taken from the same lookup.
        ASSERT_EQ(network.sockets.size(), 2u);
        EXPECT_FALSE(network.alive[0]) << "the failed socket is let go";
        EXPECT_EQ(network.sockets[1]->family, AddressFamily::IPv6);
        EXPECT_EQ(network.sockets[1]->address, "2001:db8::1");
        network.finishConnect(ConnectOutcome::Error);
        EXPECT_EQ(network.sockets.size(), 2u) << "only one retry";
        // The "trying" line stands once for both attempts, and failure and alert come only after
        // the second.
        EXPECT_EQ(listener.events,
            (std::vector<std::string> { "trying to connect to daz.test on port 5000",
                "could not connect to daz.test on port 5000", "<alert>" }));
        EXPECT_EQ(connection.socket(), nullptr);
    }

    TEST_F(ServerConnectionTest, RetryWithASingleAddressUsesItsOwnFamilyAgainAndCanSucceed)
    {
        connection.connect(daz, daz);
        network.answer({ v4 });
        network.finishConnect(ConnectOutcome::Error);
        ASSERT_EQ(network.sockets.size(), 2u);
        // With no other family to turn to, the same address is tried again.
        EXPECT_EQ(network.sockets[1]->family, AddressFamily::IPv4);
        EXPECT_EQ(network.sockets[1]->address, "192.0.2.1");
        network.finishConnect(ConnectOutcome::Connected);
        EXPECT_EQ(listener.events.back(), "done runnning connect");
    }

    TEST_F(ServerConnectionTest, TimeOutIsAFailureWithoutRetry)
    {
        connection.connect(daz, daz);
        network.answer({ v4, v6 });
        network.finishConnect(ConnectOutcome::TimedOut);
        // An IPv6 address was at hand, so the single socket shows that a time-out ends the
        // attempt. A retry would make the user sit through the wait twice.
        EXPECT_EQ(network.sockets.size(), 1u);
        EXPECT_EQ(listener.events.back(), "<alert>");
        EXPECT_EQ(
            std::count(listener.events.begin(), listener.events.end(), "done runnning connect"), 0);
    }

    TEST_F(ServerConnectionTest, ServerCloseLogsOffWithAStatusLine)
    {
        connection.connect(daz, daz);
        network.answer({ v4 });
        network.finishConnect(ConnectOutcome::Connected);
        // The fake is marked closed before the callback runs, so its state agrees with what it
        // reports.
        network.sockets[0]->open = false;
        network.sockets[0]->closed();
        EXPECT_EQ(listener.events.back(), "<closed>");
        // The status line comes just before the callback, which is why it is the last event but
        // one.
        EXPECT_EQ(listener.events[listener.events.size() - 2], "connection closed by the server");
        EXPECT_EQ(connection.socket(), nullptr);
    }

    TEST_F(ServerConnectionTest, SilentServerIsReportedOnceItHasSaidNothingForTheWait)
    {
        // A second connection with its own 3 second wait shares the fixture's network and
        // listener; the fixture's connection stays idle.
        ServerConnection waiting { network, listener, 250ms, 3s };
        waiting.connect(daz, daz);
        network.answer({ v4 });
        network.finishConnect(ConnectOutcome::Connected);
        FakeSocket& socket = *network.sockets[0];
        EXPECT_EQ(socket.silenceWait, 3s);
        // The silence callback must be set before the test may call it.
        ASSERT_TRUE(socket.silent);
        socket.silent();
        EXPECT_EQ(listener.events.back(),
            "connected to daz.test on port 5000, but the server has not answered");
        // Silence is a notice and not a failure, so the socket stays usable.
        EXPECT_NE(waiting.socket(), nullptr) << "the connection is kept: the server may answer";

        // A replaced attempt's silence says nothing.
        auto stale = socket.silent;
        waiting.connect(daz, daz);
        // Counted after the new connect, so that only an event from the stale callback could
        // change the number.
        const auto before = listener.events.size();
        stale();
        EXPECT_EQ(listener.events.size(), before);
    }

    TEST_F(ServerConnectionTest, ANewConnectReplacesTheOldAttemptAndIgnoresItsAnswers)
    {
        connection.connect(daz, daz);
        // Taken out before the second connect puts its own callback in this place.
        auto staleResolve = std::move(network.pendingResolve);
        connection.connect({ "main.test", 443 }, { "main.test", 443 });
        staleResolve({ { v4 }, {} });
        // The late answer carries a good address, yet it must open no socket, or the user would
        // end up on the server just given up.
        EXPECT_TRUE(network.sockets.empty());
        EXPECT_TRUE(listener.events.empty());

        // This answers the second lookup, which was still waiting.
        network.answer({ v4 });
        network.finishConnect(ConnectOutcome::Connected);
        connection.connect(daz, daz);
        EXPECT_FALSE(network.alive[0]) << "the previous socket is closed by the next connect";
        // The old socket is gone and the new lookup is unanswered, so there is nothing to send on.
        EXPECT_EQ(connection.socket(), nullptr);
    }

} // namespace
} // namespace corvane::connection
