/*
 * Runs the socket from TcpNetworkAccess against a real QTcpServer on the loopback address. A test
 * resolves the address, creates a socket of the matching family, connects and then drives both
 * ends from one thread. Since results arrive through callbacks, the waits use QTest::qWaitFor,
 * which runs the event loop until a condition holds or the time is up. The tests cover data in
 * both directions, long replies cut into slices, the order of data and close, and a refused
 * connection.
 */
#include "platform/qt/tcp_server_socket.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace corvane::platform::qt {
namespace {

    using namespace std::chrono_literals;

    struct TcpServerSocketTest : ::testing::Test {
        QTcpServer server;
        TcpNetworkAccess network;

        // No port is given, so the system picks a free one and the tests ask for it with
        // serverPort(). Test runs side by side therefore do not collide.
        void SetUp() override { ASSERT_TRUE(server.listen(QHostAddress::LocalHost)); }

        // Turns the callback answer of resolve into a return value by running the event loop until
        // the answer is there.
        NetworkAddress resolveLocalHost()
        {
            std::optional<ResolveResult> result;
            network.resolve("127.0.0.1", [&](ResolveResult r) { result = std::move(r); });
            EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
            EXPECT_FALSE(result->addresses.empty());
            return result->addresses.front();
        }
    };

    TEST_F(TcpServerSocketTest, CarriesBytesBothWaysAndReportsTheServerClosing)
    {
        const auto address = resolveLocalHost();
        EXPECT_EQ(address.family, AddressFamily::IPv4);
        auto socket = network.createSocket(address.family);
        std::optional<ConnectOutcome> outcome;
        socket->connectTo(address, server.serverPort(), 5s, [&](ConnectOutcome o) { outcome = o; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
        EXPECT_EQ(*outcome, ConnectOutcome::Connected);
        EXPECT_TRUE(socket->isValid());

        // The client may hear of its connection before the server has queued its own end, so this
        // needs a wait of its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 5000));
        // The server stays the owner of the returned socket and deletes it with itself, so the
        // test must not delete it.
        QTcpSocket* peer = server.nextPendingConnection();
        std::string received;
        bool closed = false;
        socket->setReceiver([&](std::string_view bytes) { received += bytes; });
        socket->setClosedHandler([&] { closed = true; });

        ASSERT_TRUE(socket->write("g\n\n"));
        QByteArray atServer;
        // TCP may deliver the three bytes in several parts, so they are gathered until at least
        // three are there. The exact comparison below then shows any surplus.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                atServer += peer->readAll();
                return atServer.size() >= 3;
            },
            5000));
        EXPECT_EQ(atServer, QByteArray("g\n\n"));

        peer->write("Welcome\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return received == "Welcome\n"; }, 5000));

        // The close starts at the server's end, and the client learns of it through the closed
        // handler. From then on the socket is invalid, and write answers false.
        peer->disconnectFromHost();
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));
        EXPECT_FALSE(socket->isValid());
        EXPECT_FALSE(socket->write("late\n"));
    }

    TEST_F(TcpServerSocketTest, ALongReplyArrivesInSlicesInOrderAndBeforeTheClose)
    {
        const auto address = resolveLocalHost();
        auto socket = network.createSocket(address.family);
        std::optional<ConnectOutcome> outcome;
        socket->connectTo(address, server.serverPort(), 5s, [&](ConnectOutcome o) { outcome = o; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 5000));
        QTcpSocket* peer = server.nextPendingConnection();
        std::string received;
        std::size_t largest = 0;
        bool closedAfterAll = false;
        // Keeps the size of the largest piece along with the text, so the slice limit can be
        // checked after the transfer.
        socket->setReceiver([&](std::string_view bytes) {
            received += bytes;
            largest = std::max(largest, bytes.size());
        });

        QByteArray reply;
        // Consecutive numbers ("0 1 2 3 ") make a lost, repeated or swapped slice change the text.
        // At three times kSlice or more, the reply needs at least three calls of the receiver.
        for (int i = 0; reply.size() < 3 * TcpServerSocket::kSlice; ++i)
            reply += QByteArray::number(i) + ' ';
        peer->write(reply);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return received.size() == std::size_t(reply.size()); }, 5000));
        EXPECT_EQ(received, reply.toStdString());
        EXPECT_LE(largest, static_cast<std::size_t>(TcpServerSocket::kSlice));

        // Whatever came before the server closed is handed on before the close is reported.
        socket->setClosedHandler(
            [&] { closedAfterAll = received.size() == 2 * std::size_t(reply.size()); });
        // The same reply goes out again with the close right behind it. The handler compares at
        // the moment it is called, so it sets the flag only if both copies, twice reply.size(),
        // have been handed over by then.
        peer->write(reply);
        peer->disconnectFromHost();
        // Waits for the socket to turn invalid and not for the flag, so a close reported too early
        // ends the wait and fails the check below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !socket->isValid(); }, 5000));
        EXPECT_TRUE(closedAfterAll);
    }

    TEST_F(TcpServerSocketTest, RefusedConnectIsAnErrorAndTheSocketMayBeDroppedInTheAnswer)
    {
        const auto address = resolveLocalHost();
        const auto port = server.serverPort();
        // The port has to be read before this call, as a closed server reports port 0. With nobody
        // listening there, the connection is refused.
        server.close();
        std::unique_ptr<ConnectingSocket> socket = network.createSocket(address.family);
        std::optional<ConnectOutcome> outcome;
        // The answer destroys the socket that is calling it, so connectTo's code must not touch
        // its own object once the callback has returned.
        socket->connectTo(address, port, 5s, [&](ConnectOutcome o) {
            outcome = o;
            socket.reset();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
        EXPECT_EQ(*outcome, ConnectOutcome::Error);
        // Runs the event loop a little longer, so that an event still queued for the destroyed
        // socket would show up inside this test.
        QTest::qWait(50);
    }

} // namespace
} // namespace corvane::platform::qt
