// What the client knows about the tournament-director bot of the tournament last joined: the bot
// asked for its links, the bot whose reply was accepted, its chat channel and the links it sent.
// Shared by the join flow, the server parser and the Split Chat tab. Nothing of it belongs to a
// later connection: reset() empties every field and is called at each connect.
#pragma once

#include <string>

namespace corvane::session {

struct TournamentBotInfo {
    // A links reply is accepted only from this bot.
    std::string pendingTomatoBot;
    std::string tomatoBot;
    // Decimal channel number, empty when the bot has no known channel.
    std::string tomatoChannel;
    std::string infoLink;
    std::string standingsLink;
    std::string gridLink;
    std::string gamesLink;

    void reset() { *this = TournamentBotInfo {}; }

    friend bool operator==(const TournamentBotInfo&, const TournamentBotInfo&) = default;
};

} // namespace corvane::session
