/*
 * Drives ServerConnection through lookup, connect, retry and close without a real network. The
 * fake network and its sockets store the callbacks they are handed, and a test fires them when it
 * chooses: connect first, then answer for the lookup, then finishConnect for the newest socket.
 * That order is needed, because each step uses what the one before left in the fakes. The
 * recording listener puts status lines and other events into one list, so their order can be
 * compared too.
 */
#include "app/server_connection.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace corvane::app {
namespace {

    using platform::AddressFamily;
    using platform::ConnectOutcome;
    using namespace std::chrono_literals;

    // connectTo only records its arguments and the completion; the outcome is decided later by the
    // test. The members are open to the tests, which read what was asked for and fire the stored
    // handlers themselves.
    struct FakeSocket : platform::ConnectingSocket {
        AddressFamily family;
        std::string address;
        std::uint16_t port = 0;
        std::chrono::milliseconds timeout {};
        ConnectDone done;
        std::function<void(std::string_view)> receiver;
        std::function<void()> closed;
        std::string written;
        bool open = false;
        // Points to a flag outside the socket, so that its destruction can still be seen once the
        // object is gone.
        bool* alive = nullptr;

        explicit FakeSocket(AddressFamily f, bool* aliveFlag)
            : family(f)
            , alive(aliveFlag)
        {
            *alive = true;
        }
        ~FakeSocket() override { *alive = false; }
        bool isValid() const override { return open; }
        bool write(std::string_view bytes) override
        {
            // The bytes are kept even while the socket is not open; only the result tells the two
            // cases apart.
            written += bytes;
            return open;
        }
        void connectTo(const platform::NetworkAddress& a, std::uint16_t p,
            std::chrono::milliseconds t, ConnectDone d) override
        {
            address = a.text;
            port = p;
            timeout = t;
            done = std::move(d);
        }
        void setReceiver(std::function<void(std::string_view)> r) override
        {
            receiver = std::move(r);
        }
        void setClosedHandler(std::function<void()> c) override { closed = std::move(c); }
    };

    struct FakeNetwork : platform::NetworkAccess {
        std::vector<std::string> lookups;
        // Room for one lookup: a second resolve overwrites the first unless the test has moved it
        // out.
        ResolveDone pendingResolve;
        // Not owned. createSocket gives the socket to its caller, so an entry here dangles once
        // that socket is destroyed; ask the flag of the same index in alive first.
        std::vector<FakeSocket*> sockets;
        // A deque because push_back leaves pointers to its elements valid, and each socket holds
        // one to its own flag. A vector<bool> would have no bool to point to.
        std::deque<bool> alive;

        void resolve(const std::string& host, ResolveDone done) override
        {
            lookups.push_back(host);
            pendingResolve = std::move(done);
        }
        std::unique_ptr<platform::ConnectingSocket> createSocket(AddressFamily family) override
        {
            alive.push_back(false);
            auto socket = std::make_unique<FakeSocket>(family, &alive.back());
            sockets.push_back(socket.get());
            return socket;
        }
        void answer(std::vector<platform::NetworkAddress> addresses, std::string error = {})
        {
            // Moved out before the call, so that a lookup begun inside the callback cannot replace
            // the function while it runs.
            auto done = std::move(pendingResolve);
            done({ std::move(addresses), std::move(error) });
        }
        // Reports the outcome of the newest socket's connect.
        void finishConnect(ConnectOutcome outcome)
        {
            auto* socket = sockets.back();
            // Set before the callback runs, so that isValid and write already answer as the
            // outcome demands.
            socket->open = outcome == ConnectOutcome::Connected;
            // The callback may destroy this very socket, as the retry after an error does, so the
            // function must not be run from inside it.
            auto done = std::move(socket->done);
            done(outcome);
        }
    };

    struct RecordingListener : ConnectionListener {
        std::vector<std::string> events;
        std::string bytes;
        void connectionStatus(std::string_view line) override
        {
            events.push_back(std::string(line));
        }
        // The angle brackets keep such events apart from the status lines in the same list.
        void networkUnavailable() override { events.push_back("<alert>"); }
        void connected(platform::ServerSocket& socket) override
        {
            events.push_back("<connected>");
            // Written during the callback itself, which lets a test see that the socket can be
            // used at that moment.
            socket.write("name\n");
        }
        void received(std::string_view chunk) override { bytes += chunk; }
        void connectionClosed() override { events.push_back("<closed>"); }
    };

    const ServerHost daz { "daz.test", 5000 };
    const platform::NetworkAddress v4 { AddressFamily::IPv4, "192.0.2.1" };
    const platform::NetworkAddress v6 { AddressFamily::IPv6, "2001:db8::1" };

    struct ServerConnectionTest : ::testing::Test {
        FakeNetwork network;
        RecordingListener listener;
        // Declared last and so destroyed first: a socket it still owns writes to a flag in the
        // network when it goes.
        ServerConnection connection { network, listener, 250ms };
    };

    TEST_F(ServerConnectionTest, ConnectsFirstAddressThenLetsTheLogOnLinesOut)
    {
        connection.connect(daz, daz);
        ASSERT_EQ(network.lookups, std::vector<std::string> { "daz.test" });
        EXPECT_TRUE(listener.events.empty());
        // IPv6 is put first, so the checks below show that the answer's own order is followed.
        network.answer({ v6, v4 });
        ASSERT_EQ(network.sockets.size(), 1u);
        EXPECT_EQ(network.sockets[0]->family, AddressFamily::IPv6);
        EXPECT_EQ(network.sockets[0]->address, "2001:db8::1");
        EXPECT_EQ(network.sockets[0]->port, 5000);
        EXPECT_EQ(network.sockets[0]->timeout, 250ms);
        EXPECT_EQ(connection.socket(), nullptr) << "no socket to send on before it is connected";
        EXPECT_EQ(listener.events,
            std::vector<std::string> { "trying to connect to daz.test on port 5000" });

        network.finishConnect(ConnectOutcome::Connected);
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
        // The dialled and the shown endpoint differ only here, and the status line has to carry
        // the second argument.
        connection.connect({ "second.test", 5000 }, daz);
        network.answer({ v4 });
        EXPECT_EQ(listener.events[0], "trying to connect to daz.test on port 5000");
    }

    TEST_F(ServerConnectionTest, UnknownHostIsReportedWithTheAlertAndNoSocket)
    {
        connection.connect(daz, daz);
        // No addresses and an error text make a failed lookup; the listener gets a fixed sentence,
        // not this text.
        network.answer({}, "Host not found");
        EXPECT_EQ(listener.events, (std::vector<std::string> { "could not find host", "<alert>" }));
        EXPECT_TRUE(network.sockets.empty());
    }

    TEST_F(ServerConnectionTest, ErrorIsRetriedOnceOnAFreshSocketOfTheNextAddressFamily)
    {
        connection.connect(daz, daz);
        network.answer({ v4, v6 });
        network.finishConnect(ConnectOutcome::Error);
        ASSERT_EQ(network.sockets.size(), 2u);
        // sockets[0] no longer points to an object here, so the flag is read instead.
        EXPECT_FALSE(network.alive[0]) << "the failed socket is let go";
        EXPECT_EQ(network.sockets[1]->family, AddressFamily::IPv6);
        EXPECT_EQ(network.sockets[1]->address, "2001:db8::1");
        network.finishConnect(ConnectOutcome::Error);
        EXPECT_EQ(network.sockets.size(), 2u) << "only one retry";
        // The first failure leaves no trace in the list: one attempt line, one failure line and
        // one alert cover both tries.
        EXPECT_EQ(listener.events,
            (std::vector<std::string> { "trying to connect to daz.test on port 5000",
                "could not connect to daz.test on port 5000", "<alert>" }));
        EXPECT_EQ(connection.socket(), nullptr);
    }

    TEST_F(ServerConnectionTest, RetryWithASingleAddressUsesItsOwnFamilyAgainAndCanSucceed)
    {
        connection.connect(daz, daz);
        // There is no second address to move on to, so the retry has to repeat this one.
        network.answer({ v4 });
        network.finishConnect(ConnectOutcome::Error);
        ASSERT_EQ(network.sockets.size(), 2u);
        EXPECT_EQ(network.sockets[1]->family, AddressFamily::IPv4);
        EXPECT_EQ(network.sockets[1]->address, "192.0.2.1");
        network.finishConnect(ConnectOutcome::Connected);
        EXPECT_EQ(listener.events.back(), "done runnning connect");
    }

    TEST_F(ServerConnectionTest, TimeOutIsAFailureWithoutRetry)
    {
        connection.connect(daz, daz);
        // A second address is on offer, so a single socket at the end shows that a time-out does
        // not move on to it as an error does.
        network.answer({ v4, v6 });
        network.finishConnect(ConnectOutcome::TimedOut);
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
        // The fake never closes by itself: the test clears the flag, then fires the handler, so
        // the socket is already invalid when the connection hears of it.
        network.sockets[0]->open = false;
        network.sockets[0]->closed();
        EXPECT_EQ(listener.events.back(), "<closed>");
        EXPECT_EQ(listener.events[listener.events.size() - 2], "connection closed by the server");
        EXPECT_EQ(connection.socket(), nullptr);
    }

    TEST_F(ServerConnectionTest, ANewConnectReplacesTheOldAttemptAndIgnoresItsAnswers)
    {
        connection.connect(daz, daz);
        // Taken out of the fake before the next connect overwrites it, so that the first lookup
        // can be answered late.
        auto staleResolve = std::move(network.pendingResolve);
        connection.connect({ "main.test", 443 }, { "main.test", 443 });
        // The late answer carries a usable address, so the missing socket can only be due to the
        // answer being out of date.
        staleResolve({ { v4 }, {} });
        EXPECT_TRUE(network.sockets.empty());
        EXPECT_TRUE(listener.events.empty());

        network.answer({ v4 });
        network.finishConnect(ConnectOutcome::Connected);
        // The live socket has to go at once, while the new lookup is still unanswered.
        connection.connect(daz, daz);
        EXPECT_FALSE(network.alive[0]) << "the previous socket is closed by the next connect";
        EXPECT_EQ(connection.socket(), nullptr);
    }

} // namespace
} // namespace corvane::app
