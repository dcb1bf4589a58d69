/*
 * Carries one connection at a time: logOn stores the log-on lines and starts connecting, and the
 * listener calls that come back send those lines, pass received bytes on or clear the logged-on
 * flags. Socket changes go through useSocket, so the sender and the socketChanged hook get the
 * same pointer. A hook may be left empty, as each is tested before its call.
 */
#include "app/ui/server_session.h"

#include "session/chat_type.h"

namespace corvane::app::ui {

ServerSession::ServerSession(platform::NetworkAccess& network, protocol::SocketSender& sender,
    session::ChatLog& chatLog, settings::SharedSettings& settings, Hooks hooks,
    std::chrono::milliseconds timeout)
    : sender_(sender)
    , chatLog_(chatLog)
    , settings_(settings)
    , hooks_(std::move(hooks))
    , connection_(network, *this, timeout)
{
}

void ServerSession::logOn(const HostChoice& host, protocol::LogOnLines lines)
{
    // Sender and hook drop the old socket before the new attempt starts. The lines are stored
    // before connect, because connected() sends them.
    useSocket(nullptr);
    lines_ = std::move(lines);
    connection_.connect(host.endpoint, host.shown);
}

ServerSession::SendOutcome ServerSession::send(std::string_view text)
{
    using Kind = SendOutcome::Kind;
    if (!connected()) {
        statusLine("not connected to the server: nothing was sent");
        return { Kind::NotConnected, {} };
    }
    if (!sender_.send(text)) {
        statusLine("exception in sendToDaz");
        return { Kind::WriteFailed, {} };
    }
    return { Kind::Sent, protocol::prepareLine(text) };
}

void ServerSession::statusLine(std::string_view line)
{
    chatLog_.addChat(std::string(line) + "\n", session::chat_type::typedText);
    if (hooks_.redrawMainConsole)
        hooks_.redrawMainConsole();
}

void ServerSession::networkUnavailable()
{
    if (hooks_.showInternetAlert)
        hooks_.showInternetAlert();
}

void ServerSession::connected(platform::ServerSocket& socket)
{
    useSocket(&socket);
    sender_.send(lines_.settings);
    sender_.send(lines_.name);
    sender_.sendSecret(lines_.password);
    // The password is not kept once it has gone out.
    lines_ = {};
}

void ServerSession::received(std::string_view bytes)
{
    if (hooks_.feedParser)
        hooks_.feedParser(bytes);
}

void ServerSession::connectionClosed()
{
    // By the time loggedOff runs, the socket and both flags already show the logged-off state, so
    // the hook can read them.
    useSocket(nullptr);
    settings_.setLoggedOn(false);
    settings_.setFullyLoggedOn(false);
    if (hooks_.loggedOff)
        hooks_.loggedOff();
}

void ServerSession::useSocket(platform::ServerSocket* socket)
{
    sender_.setSocket(socket);
    if (hooks_.socketChanged)
        hooks_.socketChanged(socket);
}

} // namespace corvane::app::ui
