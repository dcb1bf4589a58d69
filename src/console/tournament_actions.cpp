/*
 * Decides whether the tournament menu is offered and builds its items from what is known of the
 * bot. Each item is checked by itself, so a missing page link drops that page and leaves the rest,
 * and the list may come out empty. Nothing is sent or opened here; the caller acts on the command
 * or link it gets back.
 */
#include "console/tournament_actions.h"

#include "protocol/channel_commands.h"
#include "session/tournament_bot_info.h"

#include <algorithm>
#include <cctype>

namespace corvane::console {

namespace {
    bool isPlainWord(std::string_view text)
    {
        // Compared as unsigned, so the bytes of non-ASCII characters count as large values and
        // pass; as signed chars they could be negative and fail the test for blanks.
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u > 0x20 && u != 0x7f;
        });
    }

    bool startsWithNoCase(std::string_view text, std::string_view prefix)
    {
        return text.size() >= prefix.size()
            && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a))
                       == std::tolower(static_cast<unsigned char>(b));
               });
    }
}

bool isWebLink(std::string_view link)
{
    if (!isPlainWord(link))
        return false;
    std::string_view rest;
    if (startsWithNoCase(link, "http://"))
        rest = link.substr(7);
    else if (startsWithNoCase(link, "https://"))
        rest = link.substr(8);
    else
        return false;
    auto authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    const auto host = authority.substr(0, authority.find(':'));
    return !host.empty();
}

bool showsTournamentActions(std::string_view chosenChannel, const session::TournamentBotInfo* info)
{
    // The test for an empty tournament channel matters: without it, having no channel chosen would
    // equal a tournament whose channel is not known yet.
    return info != nullptr && !info->tomatoChannel.empty() && chosenChannel == info->tomatoChannel;
}

std::vector<TournamentAction> tournamentActions(const session::TournamentBotInfo& info)
{
    std::vector<TournamentAction> actions;
    // Until the bot's links reply arrives only the bot that was asked is known.
    const std::string& bot = info.tomatoBot.empty() ? info.pendingTomatoBot : info.tomatoBot;
    if (isPlainWord(bot)) {
        actions.push_back(
            { protocol::leaveTournamentTitle(bot), protocol::leaveTournamentCommand(bot), {} });
    }
    const std::pair<const char*, const std::string*> pages[] = {
        { "Grid", &info.gridLink },
        { "Standings", &info.standingsLink },
        { "Games", &info.gamesLink },
    };
    for (const auto& [title, link] : pages) {
        if (isWebLink(*link))
            actions.push_back({ title, {}, *link });
    }
    return actions;
}

} // namespace corvane::console
