/*
 * Lists tournaments and carries a join from offer to command. joinOffer records the id, the
 * listing and the exact line; joinOfferText shows them; joinTournament compares the line with the
 * current list before sending it. After a successful send it resets the shared bot info for the
 * new tournament, then closes the panel, opens the chat and asks the director for its links. The
 * list's ids, listings and join commands are parallel, so one index must fit all three.
 */
#include "seeks/tournament_join.h"

#include "platform/localized.h"
#include "protocol/lobby_commands.h"
#include "seeks/site_link.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvane::seeks {

namespace {

    // Names are matched exactly, letter case included: "Tomato" gives "46", while "tomato" gives
    // no channel.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 11> directorChannels { {
        { "Tomato", "46" },
        { "Slomato", "222" },
        { "Wildone", "223" },
        { "Cooly", "224" },
        { "LittlePer", "225" },
        { "uscf", "231" },
        { "Olive", "230" },
        { "Ketchup", "228" },
        { "pear", "227" },
        { "Automato", "226" },
        { "Yenta", "232" },
    } };

    // Looks the tournament up by id because its index may have moved since the offer was made.
    std::optional<std::size_t> indexOfId(
        const session::TournamentList& tournaments, std::string_view id)
    {
        const auto& ids = tournaments.tournIds();
        const auto found = std::find(ids.begin(), ids.end(), id);
        if (found == ids.end())
            return std::nullopt;
        return static_cast<std::size_t>(found - ids.begin());
    }

} // namespace

std::vector<std::string> tournamentRows(const session::TournamentList& tournaments)
{
    // The schedule takes row 0, so the tournament at index 0 stands in row 1; subtract one before
    // calling joinOffer.
    std::vector<std::string> rows { "Launch Tournament Schedule" };
    rows.insert(rows.end(), tournaments.eventListings().begin(), tournaments.eventListings().end());
    return rows;
}

std::string tournamentsNote(const session::TournamentList& tournaments)
{
    return tournaments.eventListings().empty()
        ? platform::localized("No tournaments are running now.")
        : std::string();
}

std::string tournamentScheduleAddress(std::string_view siteHost)
{
    return siteAddress(siteHost, "/help/tournaments");
}

// The director is the listing's first word: "Tomato 5 0" gives "Tomato". A listing without a
// blank, or one that starts with a blank, gives an empty name.
std::string getBotName(std::string_view listing)
{
    const std::size_t space = listing.find(' ');
    if (listing.size() < 3 || space == std::string_view::npos)
        return {};
    return std::string(listing.substr(0, space));
}

std::string getBotChannel(std::string_view bot)
{
    for (const auto& [name, channel] : directorChannels) {
        if (name == bot)
            return std::string(channel);
    }
    return {};
}

// A tournament with an empty join command gets no offer. One whose command yields no line still
// does, so that the box can explain why and joinTournament can refuse it.
std::optional<JoinOffer> joinOffer(const session::TournamentList& tournaments, std::size_t index)
{
    if (index >= tournaments.tournIds().size() || tournaments.joinCommands()[index].empty())
        return std::nullopt;
    return JoinOffer { tournaments.tournIds()[index], tournaments.eventListings()[index],
        protocol::tournamentJoinLine(tournaments.joinCommands()[index]) };
}

std::string joinOfferText(const JoinOffer& offer)
{
    std::string text = "Join Tournament?\n" + offer.listing + "\n\n";
    if (offer.line)
        text += platform::localized("Yes sends:") + " " + *offer.line;
    else
        text += platform::localized("The server's join command for this tournament is not one "
                                    "this program sends.");
    return text;
}

JoinOutcome joinTournament(
    const JoinOffer& offer, const JoinContext& context, const JoinHooks& hooks)
{
    if (!offer.line)
        return JoinOutcome::Refused;
    // The list may have changed while the box was open; only the line the box showed is sent.
    const auto index = indexOfId(context.tournaments, offer.id);
    // A current command that yields no line differs from the offered one too, so it ends here as
    // well.
    if (!index
        || protocol::tournamentJoinLine(context.tournaments.joinCommands()[*index]) != offer.line)
        return JoinOutcome::NoLongerOffered;
    // The join goes out before anything else changes; if it fails, the panel stays open and the
    // earlier tournament's bot info is kept.
    if (!context.sender.send(*offer.line))
        return JoinOutcome::NotConnected;

    const std::string bot = getBotName(context.tournaments.eventListings()[*index]);
    const std::string channel = getBotChannel(bot);
    // Every known director has a handle; a name that is no handle is neither asked for links
    // nor trusted to send them.
    const auto botLine = protocol::botLinksRequest(bot);
    session::TournamentBotInfo& info = context.botInfo;
    // Links, channel and bot of an earlier tournament do not belong to this one.
    info.reset();
    // The name is stored before the links request is sent, so it is already in place when an
    // answer arrives.
    if (botLine)
        info.pendingTomatoBot = bot;
    info.tomatoChannel = channel;

    // The context is not read again once the panel is closed, but `hooks` is, so the hooks must
    // outlive closePanel.
    protocol::CommandSender& sender = context.sender;
    if (hooks.closePanel)
        hooks.closePanel();
    if (!channel.empty() && hooks.showSplitChat)
        hooks.showSplitChat(channel);
    // The result is not checked: the join has already been sent, so the outcome stays Joined even
    // if this request fails.
    if (botLine)
        sender.send(*botLine);
    return JoinOutcome::Joined;
}

// Empty text means there is nothing to report, as after a successful join.
std::string joinOutcomeText(JoinOutcome outcome)
{
    switch (outcome) {
    case JoinOutcome::Joined:
        return {};
    case JoinOutcome::NoLongerOffered:
        return platform::localized("This tournament is no longer offered as it was. Nothing was "
                                   "sent.");
    case JoinOutcome::Refused:
        return platform::localized("This tournament cannot be joined from here.");
    case JoinOutcome::NotConnected:
        return platform::localized("Not connected to the server. Nothing was sent.");
    }
    return {};
}

} // namespace corvane::seeks
