// The event list: announced events sorted by the shape of their commands and texts into top
// games, event games (libraries, examined games, live broadcasts) and videos. An event number
// stands in at most one list: a later announcement of the same number leaves the list of its
// earlier kind. Entries are never taken out one by one: a withdrawn event leaves a freed slot
// (every field "-") that a later event reuses.
#pragma once

#include "session/event_data.h"

#include <string_view>
#include <vector>

namespace corvane::session {

// Told after an event was placed or freed, so that an open top-games panel reloads.
class EventListListener {
public:
    virtual ~EventListListener() = default;
    virtual void eventListChanged() = 0;
};

class EventList {
public:
    EventList() = default;
    // One store for the process, shared by reference: a copy would leave its views behind.
    EventList(const EventList&) = delete;
    EventList& operator=(const EventList&) = delete;
    // Files one announcement into the list its kind belongs to, if any, and frees an earlier
    // entry of the same number in the other lists.
    void addToEvents(std::string_view number, std::string_view join, std::string_view info,
        std::string_view watch, std::string_view entry);
    // Frees the first entry with that number in each list.
    void removeFromEvents(std::string_view number);
    void removeAll();

    const std::vector<EventData>& topGames() const { return topGames_; }
    const std::vector<EventData>& eventGames() const { return eventGames_; }
    const std::vector<EventData>& videos() const { return videos_; }

    // Not owned; null detaches.
    void setListener(EventListListener* listener) { listener_ = listener; }

private:
    // The list the event belongs to and the record as it is stored there; no list when the
    // event fits none.
    struct Placement {
        std::vector<EventData>* list = nullptr;
        EventData event;
    };
    Placement placementOf(std::string_view number, std::string_view join, std::string_view info,
        std::string_view watch, std::string_view entry);
    bool freeIn(std::vector<EventData>& list, std::string_view number);
    void place(std::vector<EventData>& list, EventData event);
    void notify();

    std::vector<EventData> topGames_;
    std::vector<EventData> eventGames_;
    std::vector<EventData> videos_;
    EventListListener* listener_ = nullptr;
};

} // namespace corvane::session
