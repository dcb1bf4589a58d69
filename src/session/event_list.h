// The event list: announced events sorted by the shape of their commands and texts into top
// games, event games (libraries, examined games, live broadcasts) and videos. Entries are never
// taken out one by one: a withdrawn event leaves a freed slot that a later event reuses.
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
    // Files one announcement into the list its kind belongs to, if any.
    void addToEvents(std::string_view number, std::string_view join, std::string_view info,
        std::string_view watch, std::string_view entry);
    void addToBroadcast(std::string_view number, std::string_view join, std::string_view info,
        std::string_view watch, std::string_view entry);
    void addToVideos(std::string_view number, std::string_view join, std::string_view info,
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
    void place(std::vector<EventData>& list, EventData event);
    void notify();

    std::vector<EventData> topGames_;
    std::vector<EventData> eventGames_;
    std::vector<EventData> videos_;
    EventListListener* listener_ = nullptr;
};

} // namespace corvane::session
