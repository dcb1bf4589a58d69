// Parses a large generated stream of realistic server traffic (tells, channel tells, shouts,
// seeks posted and withdrawn, moves, clocks and style-12 board lines of a running game) in
// socket-sized chunks and prints the throughput in MB/s: of the framer alone, of a plain framer
// (no limits, no prompt, no stray-text rules) over the same bytes for comparison, and of the
// whole parser.
#include "protocol/command_sender.h"
#include "protocol/framing.h"
#include "protocol/server_parser.h"
#include "session/chat_log.h"
#include "session/event_list.h"
#include "session/game_list.h"
#include "session/seek_graph_data.h"
#include "session/tournament_bot_info.h"
#include "session/tournament_list.h"
#include "settings/shared_settings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

const std::string Y = "\x19";

// The server end is not measured: what the parser sends is dropped.
struct DiscardSender : corvane::protocol::CommandSender {
    bool send(std::string_view) override { return true; }
};

// Counts what a framer hands on, so neither framer's work can be left out.
struct CountingSink : corvane::protocol::FrameSink {
    std::size_t frames = 0;
    std::size_t lines = 0;
    std::size_t bytes = 0;
    void onFrame(std::string_view frame) override
    {
        ++frames;
        bytes += frame.size();
    }
    void onLine(std::string_view line) override
    {
        ++lines;
        bytes += line.size();
    }
};

// The least a framer must do: find each frame's end or each line's end, keeping what is split
// across chunks.
class PlainFramer {
public:
    void feed(std::string_view bytes, corvane::protocol::FrameSink& sink)
    {
        std::size_t at = 0;
        while (at < bytes.size()) {
            if (held_.empty() && bytes[at] == '\x19')
                inFrame_ = true;
            const std::string_view rest = bytes.substr(at);
            const std::size_t end = inFrame_ ? frameEnd(rest) : rest.find('\n');
            if (end == std::string_view::npos) {
                held_.append(rest);
                return;
            }
            held_.append(rest.substr(0, end + 1));
            at += end + 1;
            if (inFrame_)
                sink.onFrame(held_);
            else if (held_.size() > 2)
                sink.onLine(std::string_view(held_).substr(0, held_.size() - 1));
            held_.clear();
            inFrame_ = false;
        }
    }

private:
    // The index of the ")" that closes the frame, also when its marker ended the last chunk.
    std::size_t frameEnd(std::string_view rest) const
    {
        if (!held_.empty() && held_.back() == '\x19' && rest.front() == ')')
            return 0;
        for (std::size_t marker = rest.find('\x19'); marker != std::string_view::npos;
             marker = rest.find('\x19', marker + 1)) {
            if (marker + 1 < rest.size() && rest[marker + 1] == ')')
                return marker + 1;
        }
        return std::string_view::npos;
    }

    std::string held_;
    bool inFrame_ = false;
};

constexpr std::size_t kChunk = 4096;

// The best of a few passes, as other work on the machine only ever slows a pass down.
template <typename Feed> double megabytesPerSecond(const std::string& stream, Feed feed)
{
    double best = 0;
    for (int pass = 0; pass < 5; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t at = 0; at < stream.size(); at += kChunk)
            feed(std::string_view(stream).substr(at, kChunk));
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::max(best, static_cast<double>(stream.size()) / (1024.0 * 1024.0) / seconds);
    }
    return best;
}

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
    corvane::session::SessionState sessionState;
    corvane::session::ChatLog chatLog;
    corvane::session::ChatLog gameChatLog;
    DiscardSender sender;
    corvane::session::SeekGraphData seeks;
    corvane::session::EventList events;
    corvane::session::TournamentList tournaments;
    corvane::session::TournamentBotInfo tournInfo;
    corvane::session::GameList gameList;
    corvane::protocol::ServerParser parser(settings, sessionState, chatLog, gameChatLog, sender);
    parser.context().stores = { &seeks, &events, &tournaments, &tournInfo, &gameList };

    const std::string stream = generateStream(64u << 20);
    const double megabytes = static_cast<double>(stream.size()) / (1024.0 * 1024.0);

    corvane::protocol::StreamFramer framer;
    CountingSink framed;
    const double framerSpeed
        = megabytesPerSecond(stream, [&](std::string_view chunk) { framer.feed(chunk, framed); });
    PlainFramer plain;
    CountingSink plainFramed;
    const double plainSpeed = megabytesPerSecond(
        stream, [&](std::string_view chunk) { plain.feed(chunk, plainFramed); });
    const double parserSpeed
        = megabytesPerSecond(stream, [&](std::string_view chunk) { parser.feed(chunk); });

    std::printf("stream: %.1f MB, %zu frames, %zu lines a pass\n", megabytes, framed.frames / 5,
        framed.lines / 5);
    std::printf("framer:       %.1f MB/s\n", framerSpeed);
    std::printf("plain framer: %.1f MB/s\n", plainSpeed);
    std::printf("protocol: whole parser %.1f MB/s\n", parserSpeed);
    return chatLog.total() > 0 && framed.frames == plainFramed.frames ? 0 : 1;
}
