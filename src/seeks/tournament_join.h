// Joining an announced tournament: the rows of the tournaments panel, the offer the "Join
// Tournament?" box shows (with the exact line that Yes sends) and the join itself, which sends
// that line, asks the director bot for its links and brings up the bot's channel on the Split
// Chat tab. A bot name is trusted only when it is a known director or a server handle; nothing is
// sent for a command of the wrong shape, and the flow stops when the join could not be sent.
#pragma once

#include "protocol/command_sender.h"
#include "session/tournament_bot_info.h"
#include "session/tournament_list.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::seeks {

// Row 0 opens the site's tournament schedule; row r shows listing r - 1.
std::vector<std::string> tournamentRows(const session::TournamentList& tournaments);
// The sentence under the rows when no tournament is listed, else empty.
std::string tournamentsNote(const session::TournamentList& tournaments);
std::string tournamentScheduleAddress(std::string_view siteHost);

// The characters of the listing before its first space; empty when the listing has fewer than
// three characters or no space.
std::string getBotName(std::string_view listing);
// The chat channel of a known director bot as decimal text, empty for any other name.
std::string getBotChannel(std::string_view bot);

// What the box asks about: the tournament of listing `index` and the line Yes would send, none
// when its command is not one the program sends.
struct JoinOffer {
    std::string id;
    std::string listing;
    std::optional<std::string> line;
};

// None when the index is past the list or the tournament has no join command.
std::optional<JoinOffer> joinOffer(const session::TournamentList& tournaments, std::size_t index);

// The box's text: the question, the listing and the line that Yes sends (or why it sends none).
std::string joinOfferText(const JoinOffer& offer);

enum class JoinOutcome {
    Joined,
    // Withdrawn, or announced again with another command, while the box was open.
    NoLongerOffered,
    Refused,
    NotConnected,
};

// The host's part of the flow. `closePanel` may delete the panel later, not at once.
struct JoinHooks {
    std::function<void()> closePanel;
    // Shows the Split Chat tab on the bot's channel (which joins it when needed).
    std::function<void(const std::string& channel)> showSplitChat;
};

struct JoinContext {
    const session::TournamentList& tournaments;
    session::TournamentBotInfo& botInfo;
    protocol::CommandSender& sender;
};

// Yes in the box: sends the offer's line if the tournament still offers it, records the bot,
// closes the panel, shows the bot's channel and asks the bot for its links, in that order.
JoinOutcome joinTournament(
    const JoinOffer& offer, const JoinContext& context, const JoinHooks& hooks);

// What the panel says after a join that did not happen; empty for Joined.
std::string joinOutcomeText(JoinOutcome outcome);

} // namespace corvane::seeks
