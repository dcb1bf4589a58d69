// A network whose resolver answers and whose sockets connect only when a test says so, and whose
// sockets keep what was written to them.
#pragma once

#include "platform/network_access.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvane::connection::testing {

using platform::AddressFamily;
using platform::ConnectOutcome;

// Each handler handed in is stored and never called from here, so a test decides when data, a
// close or a silence happens by calling the stored function itself.
struct FakeSocket : platform::ConnectingSocket {
    AddressFamily family;
    std::string address;
    std::uint16_t port = 0;
    std::chrono::milliseconds timeout {};
    ConnectDone done;
    std::function<void(std::string_view)> receiver;
    std::function<void()> closed;
    std::chrono::milliseconds silenceWait {};
    std::function<void()> silent;
    std::string written;
    bool open = false;
    bool failWrites = false;
    // Points at a flag in FakeNetwork::alive. The destructor writes through it, so the network
    // must outlive its sockets, and a test can ask about a destroyed socket without touching it.
    bool* alive = nullptr;

    explicit FakeSocket(AddressFamily f, bool* aliveFlag)
        : family(f)
        , alive(aliveFlag)
    {
        *alive = true;
    }
    ~FakeSocket() override { *alive = false; }
    bool isValid() const override { return open; }
    // A failed write records nothing, but a write while the socket is not open is recorded and
    // still returns false, so text in written does not prove that the caller saw success.
    bool write(std::string_view bytes) override
    {
        if (failWrites)
            return false;
        written += bytes;
        return open;
    }
    void connectTo(const platform::NetworkAddress& a, std::uint16_t p, std::chrono::milliseconds t,
        ConnectDone d) override
    {
        address = a.text;
        port = p;
        timeout = t;
        done = std::move(d);
    }
    void setReceiver(std::function<void(std::string_view)> r) override { receiver = std::move(r); }
    void setClosedHandler(std::function<void()> c) override { closed = std::move(c); }
    void setSilenceHandler(std::chrono::milliseconds wait, std::function<void()> s) override
    {
        silenceWait = wait;
        silent = std::move(s);
    }
};

struct FakeNetwork : platform::NetworkAccess {
    std::vector<std::string> lookups;
    ResolveDone pendingResolve;
    // Not owned: the caller of createSocket holds each socket, so a pointer here dangles once the
    // flag at the same index in alive is false.
    std::vector<FakeSocket*> sockets;
    // A deque keeps references to its elements valid on push_back, which the pointers held by the
    // sockets rely on.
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
        // Moved out before the call so that a new resolve started inside the callback can store
        // its own handler without replacing the one that is running.
        auto done = std::move(pendingResolve);
        done({ std::move(addresses), std::move(error) });
    }
    // Reports the outcome of the newest socket's connect.
    void finishConnect(ConnectOutcome outcome)
    {
        auto* socket = sockets.back();
        // Set before the callback runs, so that code reacting to the connect can already write.
        socket->open = outcome == ConnectOutcome::Connected;
        auto done = std::move(socket->done);
        done(outcome);
    }
};

} // namespace corvane::connection::testing
