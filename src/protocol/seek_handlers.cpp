/*
 * Keeps the seek store in step with the server: one handler converts a posted seek's fields into a
 * record and adds it, the other removes a seek by its index. Without a store both do nothing.
 */
#include "protocol/seek_handlers.h"

namespace corvane::protocol {

namespace {

    constexpr int kSeekPosted = 50;
    constexpr int kSeekWithdrawn = 51;

    void onSeekPosted(ParserContext& c, const Datagram& d)
    {
        if (c.stores.seeks != nullptr)
            c.stores.seeks->addSeek(seekFromDatagram(d));
    }

    void onSeekWithdrawn(ParserContext& c, const Datagram& d)
    {
        if (c.stores.seeks != nullptr)
            c.stores.seeks->removeSeek(d.field(0));
    }

} // namespace

session::SeekAnnouncement seekFromDatagram(const Datagram& d)
{
    session::SeekAnnouncement seek;
    seek.index = d.text(0);
    seek.name = d.text(1);
    seek.titles = d.text(2);
    seek.rating = d.text(3);
    seek.provisional = d.text(4);
    seek.wild = d.text(5);
    seek.ratingType = d.text(6);
    seek.time = d.text(7);
    seek.inc = d.text(8);
    seek.rated = d.field(9) == "1" ? "r" : "u";
    // Only the pair 0 and 9999 leaves the range unset; 0 and 1500 gives "0-1500".
    if (!(d.field(11) == "0" && d.field(12) == "9999"))
        seek.range = d.text(11) + "-" + d.text(12);
    seek.color = d.field(10) == "0" ? "black" : d.field(10) == "1" ? "white" : "";
    seek.formula = d.field(14) == "1" ? "f" : "";
    // The sense is the reverse of formula's: "1" gives an empty text and other values give "m".
    seek.manual = d.field(13) == "1" ? "" : "m";
    return seek;
}

// The bound handlers keep a reference to the context, so it must outlive their use by the
// dispatcher.
void registerSeekHandlers(DatagramDispatcher& dispatcher, ParserContext& context)
{
    dispatcher.add(kSeekPosted, bound(context, onSeekPosted));
    dispatcher.add(kSeekWithdrawn, bound(context, onSeekWithdrawn));
}

} // namespace corvane::protocol
