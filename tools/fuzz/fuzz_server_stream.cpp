// libFuzzer target: arbitrary server bytes through the whole parser (framing, tokenizer, dispatch
// table and every handler), cut into chunks at positions the input chooses, with the stores in
// place and no screens. Any crash or sanitizer report is a fault.
#include "protocol/send_line.h"
#include "protocol/server_parser.h"
#include "session/chat_log.h"
#include "session/event_list.h"
#include "session/game_list.h"
#include "session/seek_graph_data.h"
#include "session/tournament_bot_info.h"
#include "session/tournament_list.h"
#include "settings/shared_settings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// What the parser sends goes nowhere.
struct DiscardSender : corvane::protocol::CommandSender {
    bool send(std::string_view) override { return true; }
};

struct Fixture {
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
    corvane::protocol::ServerParser parser { settings, sessionState, chatLog, gameChatLog, sender };

    Fixture()
    {
        parser.context().stores = { &seeks, &events, &tournaments, &tournInfo, &gameList };
        tournInfo.pendingTomatoBot = "TomatoBot";
        tournInfo.tomatoChannel = "46";
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture* fixture = new Fixture;
    fixture->parser.reset();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte picks a chunk size so that every cut position gets exercised.
    const std::size_t chunk = bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 64;
    while (!bytes.empty()) {
        const std::size_t n = std::min(chunk, bytes.size());
        fixture->parser.feed(bytes.substr(0, n));
        bytes.remove_prefix(n);
    }
    return 0;
}
