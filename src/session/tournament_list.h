// The tournaments the user can join, as the server announces them: three parallel lists where
// index i of each describes one tournament (listing shown, join command, id). The lists always
// have the same length and an id stands at most once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {

// Told after the tournament list changed, so that an open tournaments panel reloads.
class TournamentListListener {
public:
    virtual ~TournamentListListener() = default;
    virtual void tournamentListChanged() = 0;
};

class TournamentList {
public:
    TournamentList() = default;
    // One store for the process, shared by reference: a copy would leave its views behind.
    TournamentList(const TournamentList&) = delete;
    TournamentList& operator=(const TournamentList&) = delete;
    // Files one announcement; false, storing nothing, when the listing is not a joinable
    // tournament. A known id is replaced in place, a new one appended.
    bool addTournData(std::string_view listing, std::string_view joinCommand, std::string_view id);
    // True when an entry with that id existed and was overwritten in place.
    bool replaceTournInfo(
        std::string_view listing, std::string_view joinCommand, std::string_view id);
    // True when an entry with that id was found and removed.
    bool removeTournData(std::string_view id);
    void clearTournData();

    const std::vector<std::string>& eventListings() const { return eventListings_; }
    const std::vector<std::string>& joinCommands() const { return joinCommands_; }
    const std::vector<std::string>& tournIds() const { return tournIds_; }

    // Not owned; null detaches.
    void setListener(TournamentListListener* listener) { listener_ = listener; }

private:
    void notify();

    std::vector<std::string> eventListings_;
    std::vector<std::string> joinCommands_;
    std::vector<std::string> tournIds_;
    TournamentListListener* listener_ = nullptr;
};

} // namespace corvane::session
