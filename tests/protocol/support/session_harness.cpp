#include "protocol/support/session_harness.h"

#include "protocol/logon_lines.h"
#include "protocol/support/posix_client.h"

namespace corvane::testing {

void RecordingScreens::bringBoardTabForward()
{
    events.push_back("bringBoardTabForward");
    tab = protocol::Tab::Board;
}

void RecordingScreens::startStopClock(std::string_view running)
{
    events.push_back("startStopClock " + std::string(running));
}

void RecordingScreens::removeSeekView()
{
    events.push_back("removeSeekView");
    seekPanel = false;
}

void RecordingScreens::removeChallengeByName(std::string_view challenger)
{
    for (auto it = popups.begin(); it != popups.end(); ++it) {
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

Session::Session(std::filesystem::path documents)
    : parser(settings, chatLog, gameChatLog, sender)
{
    protocol::ParserContext& c = parser.context();
    parser.setScreens({ &screens, &screens, &screens, &screens, &screens });
    c.stores = { &seekStore, &events, &tournaments, &tournInfo, &boardGameList };
    c.folders.documents = std::move(documents);
    c.interfaceInfo = { true, "1.0", "en", false };
    c.registrationPage = "https://www.example.com/register";
    c.clock = [] {
        std::tm t {};
        t.tm_hour = 14;
        t.tm_min = 5;
        t.tm_sec = 9;
        return t;
    };
    parser.sinks().setViews(&screens, &screens);
    parser.sinks().setSoundPlayer(&screens);
    // What the connection resets at every connect.
    settings.setReceivingNotify(false);
    settings.setFullyLoggedOn(false);
}

void Session::runThroughServer(
    const std::string& scriptPath, std::size_t chunkSize, const LogOn& logOn)
{
    FakeDazServer server(FakeDazServer::loadScript(scriptPath), chunkSize);
    PosixClient client(server.start());
    sender.setSocket(&client);
    parser.reset();
    const protocol::LogOnLines lines = logOn.guest
        ? protocol::guestLogOnLines()
        : protocol::memberLogOnLines(logOn.name, logOn.password);
    sender.send(lines.settings);
    sender.send(lines.name);
    sender.sendSecret(lines.password);
    client.readUntilClosed([this](std::string_view chunk) {
        parser.feed(chunk);
        runPosted();
    });
    server.join();
    sender.setSocket(nullptr);
    sent = server.receivedLines();
}

void Session::feedBytewise(const std::string& scriptPath)
{
    RecordingSocket socket;
    sender.setSocket(&socket);
    parser.reset();
    for (const FakeDazServer::Step& step : FakeDazServer::loadScript(scriptPath)) {
        if (step.kind != FakeDazServer::Step::Kind::Send)
            continue;
        for (char byte : step.text)
            parser.feed(std::string_view(&byte, 1));
        runPosted();
    }
    sender.setSocket(nullptr);
    sent = socket.lines;
}

void Session::runPosted()
{
    auto work = std::move(screens.posted);
    screens.posted.clear();
    for (auto& w : work)
        w();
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
