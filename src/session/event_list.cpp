#include "session/event_list.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace corvane::session {

namespace {

    constexpr std::string_view freed = "-";

    std::string lowered(std::string_view text)
    {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lower;
    }

    bool startsWithAnyCase(std::string_view text, std::string_view prefix)
    {
        return lowered(text.substr(0, prefix.size())) == prefix;
    }

    // A game being played on the server, to observe: no join or info command, a watch command.
    bool isObservable(std::string_view join, std::string_view info, std::string_view watch)
    {
        return join.empty() && info.empty() && startsWithAnyCase(watch, "observe ");
    }

    bool isVideo(std::string_view join, std::string_view watch, std::string_view entry)
    {
        const bool link = (startsWithAnyCase(join, "http") && watch.empty())
            || (startsWithAnyCase(watch, "http") && join.empty());
        const std::string text = lowered(entry);
        return link
            && (text.find("video") != std::string::npos || text.find("zovud") != std::string::npos
                || text.find("daz tv") != std::string::npos);
    }

    EventData eventOf(std::string_view number, std::string_view join, std::string_view info,
        std::string_view watch, std::string_view entry)
    {
        return { std::string(number), std::string(join), std::string(info), std::string(watch),
            std::string(entry) };
    }

} // namespace

EventList::Placement EventList::placementOf(std::string_view number, std::string_view join,
    std::string_view info, std::string_view watch, std::string_view entry)
{
    // A library is opened as a game list: its request moves to the info command, where the
    // top-games panel looks for one.
    if (startsWithAnyCase(join, "liblist "))
        return { &eventGames_, eventOf(number, "", join, "", "Show " + std::string(join)) };
    const bool examined = startsWithAnyCase(join, "examine ") && watch.empty() && info.empty();
    const bool observable = isObservable(join, info, watch);
    const bool live = observable && entry.starts_with("LIVE");
    if (examined || live)
        return { &eventGames_, eventOf(number, join, info, watch, entry) };
    if (isVideo(join, watch, entry))
        return { &videos_, eventOf(number, join, info, watch, entry) };
    if (observable)
        return { &topGames_, eventOf(number, join, info, watch, entry) };
    return {};
}

void EventList::addToEvents(std::string_view number, std::string_view join, std::string_view info,
    std::string_view watch, std::string_view entry)
{
    Placement placement = placementOf(number, join, info, watch, entry);
    // The server reuses a number for what it announces now; what it announced under that number
    // before is gone, whichever list held it.
    bool changed = false;
    for (auto* list : { &topGames_, &eventGames_, &videos_ }) {
        if (list != placement.list)
            changed = freeIn(*list, number) || changed;
    }
    if (placement.list != nullptr)
        place(*placement.list, std::move(placement.event));
    else if (changed)
        notify();
}

bool EventList::freeIn(std::vector<EventData>& list, std::string_view number)
{
    const auto found = std::find_if(list.begin(), list.end(),
        [number](const EventData& entry) { return entry.number == number; });
    if (found == list.end())
        return false;
    *found = eventOf(freed, freed, freed, freed, freed);
    return true;
}

void EventList::removeFromEvents(std::string_view number)
{
    bool changed = false;
    for (auto* list : { &topGames_, &eventGames_, &videos_ })
        changed = freeIn(*list, number) || changed;
    if (changed)
        notify();
}

// An event of the same number is updated where it stands; otherwise the first freed slot is
// reused, so withdrawn events do not make the list grow for the whole session.
void EventList::place(std::vector<EventData>& list, EventData event)
{
    auto slot = std::find_if(list.begin(), list.end(),
        [&](const EventData& entry) { return entry.number == event.number; });
    if (slot == list.end()) {
        slot = std::find_if(
            list.begin(), list.end(), [](const EventData& entry) { return entry.number == freed; });
    }
    if (slot == list.end())
        list.push_back(std::move(event));
    else
        *slot = std::move(event);
    notify();
}

void EventList::removeAll()
{
    topGames_.clear();
    eventGames_.clear();
    videos_.clear();
    notify();
}

void EventList::notify()
{
    if (listener_)
        listener_->eventListChanged();
}

} // namespace corvane::session
