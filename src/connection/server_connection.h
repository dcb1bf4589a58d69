// The connection to the chess server: resolve the chosen host, connect to its first address on
// a socket of that address's family (once more, on a new socket, after an error), and only when
// connected let the log-on lines go out. Every step is reported as a status line; a failure is
// reported as one, with the network alert, never followed by "done runnning connect". A server
// that accepts and then stays silent for `answerWait` is reported too, so the user is not left
// waiting without a word.
// Each connect replaces the previous socket; answers for a replaced attempt are ignored.
#pragma once

#include "connection/host_choice.h"
#include "platform/network_access.h"

#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

namespace corvane::connection {

class ServerConnectionListener {
public:
    virtual ~ServerConnectionListener() = default;
    // A line for the main chat log as "typed_text".
    virtual void connectionStatus(std::string_view line) = 0;
    // The server could not be reached: "Check Network Status."
    virtual void networkUnavailable() = 0;
    // The socket stands; the log-on lines are sent from here.
    virtual void connected(platform::ServerSocket& socket) = 0;
    virtual void received(std::string_view bytes) = 0;
    // The server ended the session; the client is logged off.
    virtual void connectionClosed() = 0;
};

class ServerConnection {
public:
    static constexpr std::chrono::milliseconds defaultTimeout { std::chrono::seconds(60) };
    static constexpr std::chrono::milliseconds defaultAnswerWait { std::chrono::seconds(15) };

    ServerConnection(platform::NetworkAccess& network, ServerConnectionListener& listener,
        std::chrono::milliseconds timeout = defaultTimeout,
        std::chrono::milliseconds answerWait = defaultAnswerWait);

    // `shown` is the endpoint the status line names (see chooseHost).
    void connect(const ServerHost& endpoint, const ServerHost& shown);
    // The connected socket, or none while connecting, after a failure or after the server closed.
    platform::ServerSocket* socket() const;

private:
    void resolved(const platform::ResolveResult& result);
    void attempt(std::size_t index, bool mayRetry);
    void attemptDone(platform::ConnectOutcome outcome, std::size_t index, bool mayRetry);
    void closedByServer();
    // Wraps a callback so that it does nothing once this attempt has been replaced.
    template <typename... Args, typename F> auto guarded(F f);

    platform::NetworkAccess& network_;
    ServerConnectionListener& listener_;
    std::chrono::milliseconds timeout_;
    std::chrono::milliseconds answerWait_;
    ServerHost endpoint_;
    ServerHost shown_;
    std::vector<platform::NetworkAddress> addresses_;
    std::unique_ptr<platform::ConnectingSocket> socket_;
    bool connected_ = false;
    std::shared_ptr<int> attemptToken_;
};

} // namespace corvane::connection
