// How core code opens the server connection: resolve a host into addresses, then connect a
// socket of each address's own family, asynchronously and with a time-out, so the window never
// waits. The desktop implements this with Qt's resolver and QTcpSocket; tests use fakes.
#pragma once

#include "platform/server_socket.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::platform {

enum class AddressFamily { IPv4, IPv6 };

struct NetworkAddress {
    AddressFamily family = AddressFamily::IPv4;
    std::string text; // numeric form, "127.0.0.1" or "::1"
};

// Either a non-empty list of addresses or the resolver's error text.
struct ResolveResult {
    std::vector<NetworkAddress> addresses;
    std::string error;
};

enum class ConnectOutcome { Connected, Error, TimedOut };

// A socket that is connected once and then carries the session. Its callbacks run on the main
// thread; none of them runs after the socket has been destroyed, and a callback may destroy the
// socket that calls it.
class ConnectingSocket : public ServerSocket {
public:
    using ConnectDone = std::function<void(ConnectOutcome)>;

    virtual void connectTo(const NetworkAddress& address, std::uint16_t port,
        std::chrono::milliseconds timeout, ConnectDone done)
        = 0;
    // Bytes as they arrive, in order; never an empty chunk.
    virtual void setReceiver(std::function<void(std::string_view)> receiver) = 0;
    // The peer ended a connection that had been established.
    virtual void setClosedHandler(std::function<void()> closed) = 0;
    // Called once when an established connection has brought no byte for `wait`.
    virtual void setSilenceHandler(std::chrono::milliseconds wait, std::function<void()> silent)
        = 0;
};

class NetworkAccess {
public:
    using ResolveDone = std::function<void(ResolveResult)>;

    virtual ~NetworkAccess() = default;
    // The answer may come later; the caller guards against outliving it.
    virtual void resolve(const std::string& host, ResolveDone done) = 0;
    virtual std::unique_ptr<ConnectingSocket> createSocket(AddressFamily family) = 0;
};

} // namespace corvane::platform
