#include "protocol/tournament_handlers.h"

namespace corvane::protocol {

namespace {

    constexpr int kListing = 103;
    constexpr int kListingRemoved = 104;

    // "\x19(103 NUMBER X LISTING JOIN WATCH INFO\x19)". The server's commands are stored as it
    // wrote them: the panels send one only when it is a single printable line of its command's
    // shape, which a command with its line breaks removed could pass without being one.
    void onListing(ParserContext& c, const Datagram& d)
    {
        const std::string_view join = d.field(3);
        if (c.stores.tournaments != nullptr)
            c.stores.tournaments->addTournData(d.field(2), join, d.field(0));
        if (c.stores.events != nullptr)
            c.stores.events->addToEvents(d.field(0), join, d.field(5), d.field(4), d.field(2));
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
