/*
 * Takes one connect from name lookup to an open socket, driven by callbacks: connect() leads to
 * resolved(), then attempt(), then attemptDone(), which retries, reports failure or hands the
 * socket to the listener. Each callback is tied to the token of the connect that made it, so a new
 * connect() silences those still pending from the one before.
 */
#include "connection/server_connection.h"

#include "platform/system_log.h"

#include <string>

namespace corvane::connection {

using platform::ConnectOutcome;

ServerConnection::ServerConnection(platform::NetworkAccess& network,
    ServerConnectionListener& listener, std::chrono::milliseconds timeout,
    std::chrono::milliseconds answerWait)
    : network_(network)
    , listener_(listener)
    , timeout_(timeout)
    , answerWait_(answerWait)
{
}

// The wrapper holds only a weak reference to the token. Replacing attemptToken_, or destroying
// this object, expires it, and the captured `this` is then not touched. Args are named by the
// caller; F is deduced.
template <typename... Args, typename F> auto ServerConnection::guarded(F f)
{
    std::weak_ptr<int> token = attemptToken_;
    return [token, f = std::move(f)](Args... args) {
        if (token.lock())
            f(std::forward<Args>(args)...);
    };
}

void ServerConnection::connect(const ServerHost& endpoint, const ServerHost& shown)
{
    // The new token comes first, so a callback that the old socket makes while it is being
    // destroyed is already ignored.
    attemptToken_ = std::make_shared<int>(0);
    socket_.reset();
    connected_ = false;
    endpoint_ = endpoint;
    shown_ = shown;
    addresses_.clear();
    network_.resolve(endpoint.host,
        guarded<platform::ResolveResult>(
            [this](platform::ResolveResult result) { resolved(result); }));
}

platform::ServerSocket* ServerConnection::socket() const
{
    return connected_ && socket_ && socket_->isValid() ? socket_.get() : nullptr;
}

void ServerConnection::resolved(const platform::ResolveResult& result)
{
    if (result.addresses.empty()) {
        platform::systemLog("getaddrinfo: " + result.error);
        listener_.connectionStatus("could not find host");
        listener_.networkUnavailable();
        return;
    }
    addresses_ = result.addresses;
    listener_.connectionStatus(
        "trying to connect to " + shown_.host + " on port " + std::to_string(shown_.port));
    // Index 0 exists, since an empty list has returned above.
    attempt(0, true);
}

void ServerConnection::attempt(std::size_t index, bool mayRetry)
{
    const auto& address = addresses_[index];
    socket_ = network_.createSocket(address.family);
    socket_->connectTo(address, endpoint_.port, timeout_,
        guarded<ConnectOutcome>([this, index, mayRetry](ConnectOutcome outcome) {
            attemptDone(outcome, index, mayRetry);
        }));
}

void ServerConnection::attemptDone(ConnectOutcome outcome, std::size_t index, bool mayRetry)
{
    if (outcome == ConnectOutcome::Connected) {
        // Set before the listener is told, because its log-on lines go out through socket(), which
        // gives null while this is false.
        connected_ = true;
        socket_->setReceiver(guarded<std::string_view>(
            [this](std::string_view bytes) { listener_.received(bytes); }));
        socket_->setClosedHandler(guarded<>([this] { closedByServer(); }));
        socket_->setSilenceHandler(answerWait_, guarded<>([this] {
            listener_.connectionStatus("connected to " + shown_.host + " on port "
                + std::to_string(shown_.port) + ", but the server has not answered");
        }));
        // The handlers are in place before this call sends the log-on lines, so the server's reply
        // finds a receiver.
        listener_.connected(*socket_);
        listener_.connectionStatus("done runnning connect");
        return;
    }
    // Only an error is retried, on a fresh socket for the next address when there is one; a
    // time-out already waited long enough.
    if (outcome == ConnectOutcome::Error && mayRetry) {
        // With two addresses an error on 0 moves to 1; with a single address, 0 is tried again.
        // Passing false ends it after this second attempt.
        attempt(index + 1 < addresses_.size() ? index + 1 : index, false);
        return;
    }
    socket_.reset();
    listener_.connectionStatus(
        "could not connect to " + shown_.host + " on port " + std::to_string(shown_.port));
    listener_.networkUnavailable();
}

void ServerConnection::closedByServer()
{
    // The flag alone makes socket() return null; the socket object stays until the next connect().
    connected_ = false;
    listener_.connectionStatus("connection closed by the server");
    listener_.connectionClosed();
}

} // namespace corvane::connection
