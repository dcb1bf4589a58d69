/*
 * Carries one chess-server session from log-on to close. logOn() stores the log-on lines and
 * starts the connect; the socket layer later calls connected(), which sends them. Commands and
 * log-on lines alike go out through write(), which logs its own failures to the system log, while
 * send() adds what the user sees.
 */
#include "connection/connection.h"

#include "platform/system_log.h"
#include "protocol/send_line.h"

namespace corvane::connection {

// The parser holds on to the session state, so sessionState_ has to stay declared before parser_:
// members are built in declaration order.
Connection::Connection(platform::NetworkAccess& network, settings::SharedSettings& settings,
    session::ChatLog& chatLog, session::ChatLog& gameChatLog, std::chrono::milliseconds timeout,
    std::chrono::milliseconds answerWait)
    : chatLog_(chatLog)
    , parser_(settings, sessionState_, chatLog, gameChatLog, *this)
    , serverConnection_(network, *this, timeout, answerWait)
{
}

void Connection::logOn(const HostChoice& host, protocol::LogOnLines lines)
{
    parser_.reset();
    // Stored before connect() starts, because connected() takes the lines from here.
    lines_ = std::move(lines);
    serverConnection_.connect(host.endpoint, host.shown);
}

bool Connection::send(std::string_view command)
{
    // This is the overload without arguments, a test of the socket; connected(socket) is the
    // event.
    if (!connected()) {
        statusLine("not connected to the server: nothing was sent");
        return false;
    }
    if (!write(command, protocol::SendMode::Normal)) {
        statusLine("exception in sendToDaz");
        networkUnavailable();
        return false;
    }
    return true;
}

bool Connection::write(std::string_view command, protocol::SendMode mode)
{
    platform::ServerSocket* socket = serverConnection_.socket();
    if (socket == nullptr) {
        platform::systemLog("send: no connection");
        return false;
    }
    const std::string line = protocol::prepareLine(command);
    if (socket->write(line))
        return true;
    // A secret line's text stays out of the log; other lines are logged without their last
    // character.
    if (mode == protocol::SendMode::Secret)
        platform::systemLog("send failed (secret line)");
    else
        platform::systemLog("send failed: " + line.substr(0, line.size() - 1));
    return false;
}

void Connection::statusLine(std::string_view line)
{
    chatLog_.addChat(std::string(line) + "\n", session::chat_type::typedText);
}

void Connection::connected(platform::ServerSocket&)
{
    // Counted up before the first write, so the first session is number 1.
    ++session_;
    write(lines_.settings, protocol::SendMode::Normal);
    write(lines_.name, protocol::SendMode::Normal);
    write(lines_.password, protocol::SendMode::Secret);
    // The password is not kept once it has gone out.
    lines_ = {};
}

void Connection::connectionClosed()
{
    // Both flags fall before the listener is called, so it already finds the user logged off.
    sessionState_.setLoggedOn(false);
    sessionState_.setFullyLoggedOn(false);
    if (listener_ != nullptr)
        listener_->loggedOff();
}

void Connection::networkUnavailable()
{
    if (listener_ != nullptr)
        listener_->networkUnavailable();
}

} // namespace corvane::connection
