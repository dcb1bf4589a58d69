/*
 * Selects the rows of a segment and turns a tapped row into an action for the caller, sending
 * nothing itself. Command lines come from the protocol helpers, and a helper that yields no line
 * makes the tap a refusal.
 */
#include "seeks/top_games_rows.h"

#include "platform/localized.h"
#include "protocol/lobby_commands.h"

#include <optional>

namespace corvane::seeks {

namespace {

    // Compared with an event's number when broadcast rows are listed, and with its watch text when
    // a row is tapped.
    constexpr std::string_view freed = "-";

    EventTap sendOrRefuse(const std::optional<std::string>& line)
    {
        if (!line)
            return { EventTap::Kind::Refused, {} };
        return { EventTap::Kind::Send, *line };
    }

    // The order of the tests decides: info counts only when watch and join are both empty, and a
    // watch text wins over a join text.
    EventTap tapBroadcast(const session::EventData& event)
    {
        // A library: its request waits in the info command (the event list put it there).
        if (event.watch.empty() && event.join.empty() && !event.info.empty()) {
            const auto request = protocol::libraryRequest(event.info);
            if (!request)
                return { EventTap::Kind::Refused, {} };
            return { EventTap::Kind::OpenGameList, *request };
        }
        // Must come before the general watch case, or the "-" would be passed on as a watch text.
        // The default tap does nothing.
        if (event.watch == freed)
            return {};
        if (!event.watch.empty())
            return sendOrRefuse(protocol::eventWatchLine(event.watch));
        return sendOrRefuse(protocol::eventJoinLine(event.join));
    }

} // namespace

// A remembered value other than 1 opens Online for a member.
TopGamesSegment initialSegment(int rememberedSegment, bool guest)
{
    if (guest || rememberedSegment == 1)
        return TopGamesSegment::Broadcast;
    return TopGamesSegment::Online;
}

std::string segmentTitle(TopGamesSegment segment)
{
    return platform::localized(
        segment == TopGamesSegment::Broadcast ? "Broadcast Games" : "Online Games");
}

// Asks segmentRows rather than the event list, so a broadcast list holding nothing but freed slots
// still gets its note.
std::string segmentNote(const session::EventList& events, TopGamesSegment segment)
{
    if (!segmentRows(events, segment).empty())
        return {};
    return platform::localized(segment == TopGamesSegment::Broadcast
            ? "No games are being broadcast now."
            : "No top games are being played now.");
}

std::vector<session::EventData> segmentRows(
    const session::EventList& events, TopGamesSegment segment)
{
    // Not filtered: freed slots keep their rows here, and tapEvent ignores taps on them.
    if (segment == TopGamesSegment::Online)
        return events.topGames();
    std::vector<session::EventData> rows;
    for (const auto& event : events.eventGames()) {
        if (event.number != freed)
            rows.push_back(event);
    }
    return rows;
}

EventTap tapEvent(const session::EventData& event, TopGamesSegment segment)
{
    if (segment == TopGamesSegment::Broadcast)
        return tapBroadcast(event);
    if (event.watch == freed)
        return {};
    return sendOrRefuse(protocol::eventWatchLine(event.watch));
}

} // namespace corvane::seeks
