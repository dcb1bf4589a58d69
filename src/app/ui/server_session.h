// One log-on session with the chess server, from the connect button to the server closing: it
// drives the connect sequence, writes its status lines into the main chat log ("typed_text"),
// sends the log-on lines once connected (the password in secret mode), hands every received
// chunk to the parser and keeps the shared sender on the live socket only. When the server
// closes, the user is logged off.
#pragma once

#include "app/server_connection.h"
#include "protocol/logon_lines.h"
#include "protocol/send_line.h"
#include "session/chat_log.h"
#include "settings/shared_settings.h"

#include <functional>
#include <string>

namespace corvane::app::ui {

class ServerSession : public ConnectionListener {
public:
    struct Hooks {
        std::function<void(std::string_view)> feedParser;
        std::function<void()> redrawMainConsole;
        std::function<void()> showInternetAlert;
        // The live socket, or none: handed to the application delegate and the consoles.
        std::function<void(platform::ServerSocket*)> socketChanged;
        // The log-on state changed without the parser (the server closed).
        std::function<void()> loggedOff;
    };

    ServerSession(platform::NetworkAccess& network, protocol::SocketSender& sender,
        session::ChatLog& chatLog, settings::SharedSettings& settings, Hooks hooks,
        std::chrono::milliseconds timeout = ServerConnection::defaultTimeout);

    void logOn(const HostChoice& host, protocol::LogOnLines lines);
    bool connected() const { return connection_.socket() != nullptr; }

    struct SendOutcome {
        enum class Kind { Sent, NotConnected, WriteFailed };
        Kind kind = Kind::NotConnected;
        std::string line; // the exact bytes sent, "\n" included; empty unless sent
    };
    // Sends one line. When nothing could be sent a status line says why.
    SendOutcome send(std::string_view text);

    // A line for the main chat log as "typed_text", then the console is redrawn.
    void statusLine(std::string_view line);

    void connectionStatus(std::string_view line) override { statusLine(line); }
    void networkUnavailable() override;
    void connected(platform::ServerSocket& socket) override;
    void received(std::string_view bytes) override;
    void connectionClosed() override;

private:
    void useSocket(platform::ServerSocket* socket);

    protocol::SocketSender& sender_;
    session::ChatLog& chatLog_;
    settings::SharedSettings& settings_;
    Hooks hooks_;
    ServerConnection connection_;
    protocol::LogOnLines lines_;
};

} // namespace corvane::app::ui
