/*
 * Wires a parser to recording screens, stores and a sender, then drives it through FakeDazServer
 * or with script bytes directly. What goes out passes through SocketSender to the socket set for
 * the current run and is copied to `sent` at the end. Both run methods set that socket before
 * resetting the parser and clear it afterwards, since it is a local object of the run.
 */
#include "protocol/support/session_harness.h"

#include "protocol/logon_lines.h"
#include "protocol/send_line.h"
#include "protocol/support/posix_client.h"

namespace corvane::testing {

void RecordingScreens::gameEnded(bool current)
{
    events.push_back(current ? "gameEnded current" : "gameEnded");
}

void RecordingScreens::clockChanged(std::string_view running)
{
    events.push_back("clockChanged " + std::string(running));
}

bool SocketSender::send(std::string_view command)
{
    return socket != nullptr && socket->write(protocol::prepareLine(command));
}

// Takes the ordinary path, so the password line shows up in `sent` like the others.
bool SocketSender::sendSecret(std::string_view command)
{
    return send(command);
}

void RecordingScreens::removeChallengeByName(std::string_view challenger)
{
    for (auto it = popups.begin(); it != popups.end(); ++it) {
        // The space after the name keeps "Bob" from matching a message that begins "Challenge:
        // Bobby ". Only the first match goes, and the loop is left at once because erase()
        // invalidates the iterator.
        if (it->kind == protocol::PopupRequest::Kind::Challenge
            && it->message.rfind("Challenge: " + std::string(challenger) + " ", 0) == 0) {
            popups.erase(it);
            return;
        }
    }
}

void RecordingScreens::removeQsuggest(std::string_view index)
{
    for (auto it = popups.begin(); it != popups.end(); ++it) {
        if (it->index == index) {
            popups.erase(it);
            return;
        }
    }
}

// "a\nb" gives the lines "a" and "b", "a\n" just "a". Unlike FakeDazServer, an unfinished line is
// stored at once and not joined to the next write.
bool RecordingSocket::write(std::string_view bytes)
{
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return true;
}

// The parser is declared after the objects handed to its constructor, so they exist by then. The
// context also receives addresses of members, which would still refer to the old object if a
// Session were copied.
Session::Session(std::filesystem::path documents)
    : parser(settings, sessionState, chatLog, gameChatLog, sender)
{
    protocol::ParserContext& c = parser.context();
    parser.setListeners({ &screens, &screens, &screens, &screens });
    parser.games().setListener(&screens);
    // The board shows an empty record until a game is shown, as the window starts.
    parser.games().setShownGame(screens.boardGame);
    c.stores = { &seekStore, &events, &tournaments, &tournInfo, &boardGameList };
    c.folders.documents = std::move(documents);
    c.interfaceInfo = { false };
    c.registrationPage = "https://www.example.com/register";
    // A fixed 14:05:09 keeps time stamps the same on every run.
    c.clock = [] {
        std::tm t {};
        t.tm_hour = 14;
        t.tm_min = 5;
        t.tm_sec = 9;
        return t;
    };
    parser.sinks().setSoundPlayer(&screens);
    // What the connection resets at every connect.
    sessionState.setReceivingNotify(false);
    sessionState.setFullyLoggedOn(false);
}

void Session::runThroughServer(
    const std::string& scriptPath, std::size_t chunkSize, const LogOn& logOn)
{
    // The server is declared before the client, so the client is destroyed first and its socket
    // closed before the server's destructor joins the thread.
    FakeDazServer server(FakeDazServer::loadScript(scriptPath), chunkSize);
    PosixClient client(server.start());
    sender.socket = &client;
    parser.reset();
    const protocol::LogOnLines lines = logOn.guest
        ? protocol::guestLogOnLines()
        : protocol::memberLogOnLines(logOn.name, logOn.password);
    sender.send(lines.settings);
    sender.send(lines.name);
    sender.sendSecret(lines.password);
    client.readUntilClosed([this](std::string_view chunk) { parser.feed(chunk); });
    // Joining before receivedLines() ensures that lines still on their way when the server stopped
    // sending are counted.
    server.join();
    sender.socket = nullptr;
    sent = server.receivedLines();
}

// Expect steps are skipped, so nothing waits for the parser's replies, and no log-on lines are
// sent.
void Session::feedBytewise(const std::string& scriptPath)
{
    RecordingSocket socket;
    sender.socket = &socket;
    parser.reset();
    for (const FakeDazServer::Step& step : FakeDazServer::loadScript(scriptPath)) {
        if (step.kind != FakeDazServer::Step::Kind::Send)
            continue;
        for (char byte : step.text)
            parser.feed(std::string_view(&byte, 1));
    }
    sender.socket = nullptr;
    sent = socket.lines;
}

std::vector<LogEntry> Session::mainLog() const
{
    std::vector<LogEntry> entries;
    for (int i = 0; i < chatLog.total(); ++i)
        entries.push_back({ chatLog.getChatAt(i), chatLog.getTypeAt(i) });
    return entries;
}

std::vector<LogEntry> Session::gameLog() const
{
    std::vector<LogEntry> entries;
    for (int i = 0; i < gameChatLog.total(); ++i)
        entries.push_back({ gameChatLog.getChatAt(i), gameChatLog.getTypeAt(i) });
    return entries;
}

} // namespace corvane::testing
