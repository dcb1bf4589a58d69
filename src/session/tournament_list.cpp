/*
 * Keeps the joinable tournaments in step with the server's announcements. An announcement must
 * pass a wording test; it then overwrites the entry with its id or is appended to all three
 * vectors. Removal erases the same position from each. Adding, removing and clearing notify the
 * listener last, once the vectors agree again.
 */
#include "session/tournament_list.h"

#include <algorithm>

namespace corvane::session {

namespace {

    // The server announces every kind of event with the same datagram; only a listing that reads
    // like a managed tournament can be joined here. Flash events run their own way.
    bool isJoinableTournament(std::string_view listing)
    {
        const auto has = [listing](std::string_view word) {
            return listing.find(word) != std::string_view::npos;
        };
        // The match is case-sensitive: a listing with "Rounds" but no "rounds" is turned away.
        return !listing.starts_with("Flash") && has("Tournament") && has("manager")
            && has("rounds");
    }

} // namespace

bool TournamentList::addTournData(
    std::string_view listing, std::string_view joinCommand, std::string_view id)
{
    if (!isJoinableTournament(listing))
        return false;
    if (!replaceTournInfo(listing, joinCommand, id)) {
        eventListings_.emplace_back(listing);
        joinCommands_.emplace_back(joinCommand);
        tournIds_.emplace_back(id);
    }
    notify();
    return true;
}

// Does not notify; addTournData does that once for both outcomes.
bool TournamentList::replaceTournInfo(
    std::string_view listing, std::string_view joinCommand, std::string_view id)
{
    const auto found = std::find(tournIds_.begin(), tournIds_.end(), id);
    if (found == tournIds_.end())
        return false;
    const auto at = static_cast<std::size_t>(found - tournIds_.begin());
    eventListings_[at] = listing;
    joinCommands_[at] = joinCommand;
    tournIds_[at] = id;
    return true;
}

bool TournamentList::removeTournData(std::string_view id)
{
    const auto found = std::find(tournIds_.begin(), tournIds_.end(), id);
    if (found == tournIds_.end())
        return false;
    // The offset is taken while found is still valid. The id vector, which found points into, is
    // erased last.
    const auto at = found - tournIds_.begin();
    eventListings_.erase(eventListings_.begin() + at);
    joinCommands_.erase(joinCommands_.begin() + at);
    tournIds_.erase(found);
    notify();
    return true;
}

void TournamentList::clearTournData()
{
    eventListings_.clear();
    joinCommands_.clear();
    tournIds_.clear();
    notify();
}

void TournamentList::notify()
{
    if (listener_)
        listener_->tournamentListChanged();
}

} // namespace corvane::session
