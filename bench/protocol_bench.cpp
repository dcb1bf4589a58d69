// Parses a large generated stream of realistic server traffic (tells, channel tells, shouts,
// seeks posted and withdrawn, moves, clocks and style-12 board lines of a running game) through
// the whole parser, in socket-sized chunks, and prints the throughput in MB/s.
#include "protocol/command_sender.h"
#include "protocol/server_parser.h"
#include "session/chat_log.h"
#include "session/event_list.h"
#include "session/game_list.h"
#include "session/seek_graph_data.h"
#include "session/tournament_bot_info.h"
#include "session/tournament_list.h"
#include "settings/shared_settings.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

const std::string Y = "\x19";

// The server end is not measured: what the parser sends is dropped.
struct DiscardSender : corvane::protocol::CommandSender {
    bool send(std::string_view) override { return true; }
};

std::string dg(const std::string& content)
{
    return Y + "(" + content + Y + ")\n";
}

std::string generateStream(std::size_t targetBytes)
{
    const std::string board = "<12> rnbqkbnr pppp-ppp -------- ----p--- ----P--- -------- PPPP-PPP "
                              "RNBQKBNR W 4 1 1 1 1 0 7 tester opponent 1 5 0 39 39 298 297 2 "
                              "P/e7-e5 (0:03) e5 0 0 0\n";
    std::string stream = dg("0 tester {}") + "bell set to 0.\n"
        + dg("15 7 tester opponent 0 Blitz 1 5 0 5 0 1 1 1500 1600 1 {} {} 0");
    for (int i = 0; stream.size() < targetBytes; ++i) {
        const std::string n = std::to_string(i);
        stream += dg(
            "31 friend" + n + " {} " + Y + "{how is the game going, number " + n + "?" + Y + "} 1");
        stream += dg(
            "28 250 chatter {C} " + Y + "{channel talk about openings and endgames " + n + Y + "}");
        stream += dg("32 shouter {} 0 " + Y + "{anyone for a game of blitz? " + n + Y + "}");
        stream += dg("50 " + n + " seeker {} 1500 0 0 Blitz 5 0 1 2 0 9999 1 0");
        stream += dg("24 7 e2e4 0 0");
        stream += dg("56 7 W 298000 1");
        stream += board;
        stream += dg("51 " + n);
        stream += dg("22 7 1");
        stream += "Some plain server text line number " + n + " about nothing in particular.\n";
    }
    return stream;
}

} // namespace

int main()
{
    corvane::settings::SharedSettings settings;
    corvane::session::ChatLog chatLog;
    corvane::session::ChatLog gameChatLog;
    DiscardSender sender;
    corvane::session::SeekGraphData seeks;
    corvane::session::EventList events;
    corvane::session::TournamentList tournaments;
    corvane::session::TournamentBotInfo tournInfo;
    corvane::session::GameList gameList;
    corvane::protocol::ServerParser parser(settings, chatLog, gameChatLog, sender);
    parser.context().stores = { &seeks, &events, &tournaments, &tournInfo, &gameList };

    const std::string stream = generateStream(64u << 20);
    constexpr std::size_t kChunk = 4096;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t at = 0; at < stream.size(); at += kChunk)
        parser.feed(std::string_view(stream).substr(at, kChunk));
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double megabytes = static_cast<double>(stream.size()) / (1024.0 * 1024.0);
    std::printf(
        "protocol: parsed %.1f MB in %.2f s: %.1f MB/s\n", megabytes, seconds, megabytes / seconds);
    return chatLog.total() > 0 ? 0 : 1;
}
