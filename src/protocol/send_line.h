// The one way out to the server. Every command becomes one line: text after its first line break
// is dropped, control characters are removed, at most kMaxLineBytes bytes are kept (never cutting
// a UTF-8 character) and "\n" ends it. A secret line (a password) never reaches a log.
#pragma once

#include "platform/server_socket.h"
#include "protocol/command_sender.h"

#include <string>
#include <string_view>

namespace corvane::protocol {

inline constexpr std::size_t kMaxLineBytes = 999;

enum class SendMode { Normal, Secret };

// The exact bytes that go out for `text`, "\n" included.
std::string prepareLine(std::string_view text);

// Sends one line; false when there is no open connection or the write failed (then nothing
// should be echoed to the user as sent).
bool sendLine(
    platform::ServerSocket* socket, std::string_view text, SendMode mode = SendMode::Normal);

// A sender over the socket of the current connection, replaced at every connect.
class SocketSender : public CommandSender {
public:
    void setSocket(platform::ServerSocket* socket) { socket_ = socket; }
    platform::ServerSocket* socket() const { return socket_; }
    bool send(std::string_view text) override { return sendLine(socket_, text); }
    bool sendSecret(std::string_view text) const
    {
        return sendLine(socket_, text, SendMode::Secret);
    }

private:
    platform::ServerSocket* socket_ = nullptr;
};

} // namespace corvane::protocol
