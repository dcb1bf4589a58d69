// The one connection to the chess server: it owns the socket of the current session, the parser
// that the socket's bytes go to and the session's state that the parser keeps (who the user is,
// logged on or not), and it is the one way out (`send`). A session runs from
// logOn to the server closing: the connect sequence writes its status lines into the main chat
// log ("typed_text"), the log-on lines go out once connected (the password in secret mode, never
// logged), and every received chunk goes straight to the parser. A command that cannot go out
// leaves a status line (and, for a failed write, the network alert) and is reported as not sent.
#pragma once

#include "connection/host_choice.h"
#include "connection/server_connection.h"
#include "protocol/command_sender.h"
#include "protocol/logon_lines.h"
#include "protocol/send_line.h"
#include "protocol/server_parser.h"
#include "session/chat_log.h"
#include "session/session_state.h"
#include "settings/shared_settings.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::connection {

class ConnectionListener {
public:
    virtual ~ConnectionListener() = default;
    // The server could not be reached, or a write failed: "Check Network Status."
    virtual void networkUnavailable() = 0;
    // The server ended the session; the session's state says the user is logged off.
    virtual void loggedOff() = 0;
};

class Connection : public protocol::CommandSender, private ServerConnectionListener {
public:
    Connection(platform::NetworkAccess& network, settings::SharedSettings& settings,
        session::ChatLog& chatLog, session::ChatLog& gameChatLog,
        std::chrono::milliseconds timeout = ServerConnection::defaultTimeout,
        std::chrono::milliseconds answerWait = ServerConnection::defaultAnswerWait);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Who hears of the network alert and of the server ending the session; null: nobody. The
    // screens that listen are made after the connection they send through.
    void setListener(ConnectionListener* listener) { listener_ = listener; }

    // Starts a new session: the parser forgets the old stream, then the host is connected.
    void logOn(const HostChoice& host, protocol::LogOnLines lines);
    bool connected() const { return serverConnection_.socket() != nullptr; }
    // A number for the current session, new at each successful connect; 0 while not connected.
    std::uint64_t session() const { return connected() ? session_ : 0; }

    // Sends one line (see protocol::prepareLine); false, after a status line, when nothing went
    // out.
    bool send(std::string_view command) override;

    // A line for the main chat log as "typed_text".
    void statusLine(std::string_view line);

    protocol::ServerParser& parser() { return parser_; }
    // What the present session says of the user; the parser writes it, the screens read it.
    session::SessionState& sessionState() { return sessionState_; }

private:
    // The only place that writes to the socket.
    bool write(std::string_view command, protocol::SendMode mode);

    void connectionStatus(std::string_view line) override { statusLine(line); }
    void networkUnavailable() override;
    void connected(platform::ServerSocket& socket) override;
    void received(std::string_view bytes) override { parser_.feed(bytes); }
    void connectionClosed() override;

    session::ChatLog& chatLog_;
    ConnectionListener* listener_ = nullptr;
    session::SessionState sessionState_;
    protocol::ServerParser parser_;
    ServerConnection serverConnection_;
    protocol::LogOnLines lines_;
    std::uint64_t session_ = 0;
};

} // namespace corvane::connection
