#include "protocol/tournament_handlers.h"

namespace corvane::protocol {

namespace {

    constexpr int kListing = 103;
    constexpr int kListingRemoved = 104;

    // "\x19(103 NUMBER X LISTING JOIN WATCH INFO\x19)"; the server's commands are stored as
    // single lines, ready to be sent back.
    void onListing(ParserContext& c, const Datagram& d)
    {
        const std::string join = commandFromServer(d.field(3));
        const std::string watch = commandFromServer(d.field(4));
        const std::string info = commandFromServer(d.field(5));
        if (c.stores.tournaments != nullptr)
            c.stores.tournaments->addTournData(d.field(2), join, d.field(0));
        if (c.stores.events != nullptr)
            c.stores.events->addToEvents(d.field(0), join, info, watch, d.field(2));
    }

    void onListingRemoved(ParserContext& c, const Datagram& d)
    {
        if (c.stores.tournaments != nullptr)
            c.stores.tournaments->removeTournData(d.field(0));
        if (c.stores.events != nullptr)
            c.stores.events->removeFromEvents(d.field(0));
    }

} // namespace

void registerTournamentHandlers(DatagramDispatcher& dispatcher, ParserContext& context)
{
    dispatcher.add(kListing, bound(context, onListing));
    dispatcher.add(kListingRemoved, bound(context, onListingRemoved));
}

} // namespace corvane::protocol
