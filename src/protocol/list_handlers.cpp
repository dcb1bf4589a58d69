/*
 * Copies list datagrams into the stores and popups that show them, skipping a store or screen that
 * is null. Seeks, suggestions and listings are complete in one datagram and are removed later by
 * their number. A game list spans several: the header leaves a text key in c.state.gameListHeader,
 * and each row splits that key to learn its kind and player. Commands the server supplies for
 * later use go through commandFromServer before they are stored.
 */
#include "protocol/list_handlers.h"

#include "board/game_item_class.h"

#include <vector>

namespace corvane::protocol {

namespace {

    constexpr int kSeekPosted = 50;
    constexpr int kSeekWithdrawn = 51;
    constexpr int kQuickSuggestion = 63;
    constexpr int kListBegins = 72;
    constexpr int kListRow = 73;
    constexpr int kSuggestionRetracted = 99;
    constexpr int kListing = 103;
    constexpr int kListingRemoved = 104;

    std::string str(std::string_view v)
    {
        return std::string(v);
    }

    void onSeekPosted(ParserContext& c, const Datagram& d)
    {
        if (c.stores.seeks != nullptr)
            c.stores.seeks->addSeek(seekFromDatagram(d));
    }

    // Field 0 is the index that seekFromDatagram also puts in the record, so posting and
    // withdrawal name a seek by the same text.
    void onSeekWithdrawn(ParserContext& c, const Datagram& d)
    {
        if (c.stores.seeks != nullptr)
            c.stores.seeks->removeSeek(d.field(0));
    }

    // "\x19(63 COMMAND MESSAGE ... ... ... NUMBER\x19)": Accept sends the command back.
    void onQuickSuggestion(ParserContext& c, const Datagram& d)
    {
        if (c.screens.popups == nullptr)
            return;
        PopupRequest popup;
        popup.kind = PopupRequest::Kind::QuickSuggestion;
        popup.command = commandFromServer(d.field(0));
        // The command stands on its own line under the message in the form that is stored, so the
        // user reads what Accept would send.
        popup.message = str(d.field(1)) + "\n" + popup.command;
        popup.index = str(d.field(5));
        c.screens.popups->addPopup(popup);
    }

    void onSuggestionRetracted(ParserContext& c, const Datagram& d)
    {
        if (c.screens.popups != nullptr)
            c.screens.popups->removeQsuggest(d.field(0));
    }

    // Both the open overlay and the list behind it are required; otherwise the rows go to the chat
    // logs.
    bool overlayTakesRows(const ParserContext& c)
    {
        return c.screens.boards != nullptr && c.screens.boards->gameListOverlayOpen()
            && c.stores.boardGameList != nullptr;
    }

    // "\x19(72 KIND PLAYER\x19)", kind one of history, liblist, search, stored.
    void onListBegins(ParserContext& c, const Datagram& d)
    {
        const std::string kind = str(d.field(0));
        const std::string player = str(d.field(1));
        // The user's own lists do not count as a search, so the last other player looked up stays
        // available for the "View" item.
        if ((kind == "history" || kind == "liblist") && player != c.settings.whoAmI()) {
            c.settings.setLastSearchType(kind);
            c.settings.setLastSearchName(player);
        }
        // Bob's history gives "game_history_bob". onListRow depends on this layout: after a split
        // at "_" the kind is part 1 and the player part 2. A name that passes isHandle has no
        // underscore and stays one part.
        c.state.gameListHeader = "game_" + kind + "_" + player;
        const std::string header = kind + " " + player;
        if (overlayTakesRows(c)) {
            board::BoardGameList& list = *c.stores.boardGameList;
            // Clearing comes first, so the optional "View" item and the header end up above the
            // new list's rows.
            list.resetGameLists();
            const std::string& type = c.settings.lastSearchType();
            const std::string& name = c.settings.lastSearchName();
            // Needs both halves of a last search. After a look at bob's history, the user's own
            // list starts with "View history bob", which carries the command "history bob".
            if (!type.empty() && !name.empty() && player == c.settings.whoAmI())
                list.addGameItem("View " + type + " " + name, type + " " + name);
            list.addGameItem(header, board::BoardGameList::noCommand);
            return;
        }
        c.out.writeOut(header, c.state.gameListHeader);
        c.out.writeOutToGameConsole(header, c.state.gameListHeader);
    }

    // Gives at least one part: empty text yields one empty string, and neighbouring separators
    // yield empty parts between them.
    std::vector<std::string> splitAt(std::string_view text, char separator)
    {
        std::vector<std::string> parts;
        std::size_t at = 0;
        for (;;) {
            const std::size_t end = text.find(separator, at);
            // When no separator is left, npos as the length takes the rest of the text.
            parts.emplace_back(text.substr(at, end == std::string_view::npos ? end : end - at));
            if (end == std::string_view::npos)
                return parts;
            at = end + 1;
        }
    }

    // "\x19(73 INDEX ... DATE TIME WHITE WRATING BLACK BRATING RATED TYPE WILD INIT INC ...\x19)"
    void onListRow(ParserContext& c, const Datagram& d)
    {
        const std::string& headerKey = c.state.gameListHeader;
        // Without a header the row's kind and player are unknown, so it is dropped.
        if (headerKey.empty())
            return;
        const std::vector<std::string> parts = splitAt(headerKey, '_');
        const std::string kind = parts.size() > 1 ? parts[1] : "";
        const std::string player = parts.size() > 2 ? parts[2] : "";
        // The record wants both names, then both ratings, then date and time, hence the field
        // order 5, 7, 6, 8, 3, 4.
        const board::GameRowFields fields { str(d.field(0)), str(d.field(5)), str(d.field(7)),
            str(d.field(6)), str(d.field(8)), str(d.field(3)), str(d.field(4)), str(d.field(12)),
            str(d.field(13)), str(d.field(9)), str(d.field(10)), str(d.field(11)), str(d.field(16)),
            str(d.field(17)), str(d.field(18)), str(d.field(19)) };
        board::GameItemClass row;
        // Library and search rows share one layout, but field 20 is passed for a library only; a
        // search gets nullopt.
        if (kind == "liblist" || kind == "search")
            row.addSearchLiblistRow(fields,
                kind == "liblist" ? std::optional<std::string>(str(d.field(20))) : std::nullopt);
        else
            row.addHistoryRow(fields, headerKey);
        std::string text;
        for (const std::string& column : row.data())
            text += column + " ";

        // The chat logs file each row under its own key: "game_history_bob" and index 3 give
        // "game_history_bob_3", while a library puts "%" before the index. Stored games use the
        // opponent's name instead, which is Black's when the list's player is White and White's
        // otherwise.
        std::string rowKey = headerKey;
        if (kind == "history" || kind == "search")
            rowKey += "_" + fields.index;
        else if (kind == "liblist")
            rowKey += "_%" + fields.index;
        else if (kind == "stored")
            rowKey += "_" + (player == fields.whiteName ? fields.blackName : fields.whiteName);

        if (overlayTakesRows(c)) {
            // In the overlay the row carries a command to examine its game; the flag tells
            // examineListedGame whether the index belongs to a library.
            c.stores.boardGameList->addGameItem(
                text, examineListedGame(player, kind == "liblist", fields.index));
            return;
        }
        c.out.writeOut(text, rowKey);
        c.out.writeOutToGameConsole(text, rowKey);
    }

    // "\x19(103 NUMBER X LISTING JOIN WATCH INFO\x19)"; the server's commands are stored as
    // single lines, ready to be sent back.
    void onListing(ParserContext& c, const Datagram& d)
    {
        // Prepared ahead of the null checks because the tournament and event stores both take the
        // join command. Field 0, the listing's number, goes to both as well, and datagram 104
        // removes by it.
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

seeks::SeekAnnouncement seekFromDatagram(const Datagram& d)
{
    seeks::SeekAnnouncement seek;
    seek.index = str(d.field(0));
    seek.name = str(d.field(1));
    seek.titles = str(d.field(2));
    seek.rating = str(d.field(3));
    seek.provisional = str(d.field(4));
    seek.wild = str(d.field(5));
    seek.ratingType = str(d.field(6));
    seek.time = str(d.field(7));
    seek.inc = str(d.field(8));
    seek.rated = d.field(9) == "1" ? "r" : "u";
    // The full span from 0 to 9999 leaves the range empty, so only a real restriction shows: 1200
    // and 1800 give "1200-1800".
    if (!(d.field(11) == "0" && d.field(12) == "9999"))
        seek.range = str(d.field(11)) + "-" + str(d.field(12));
    // A value other than "0" or "1" leaves the colour empty, which states no preference.
    seek.color = d.field(10) == "0" ? "black" : d.field(10) == "1" ? "white" : "";
    seek.formula = d.field(14) == "1" ? "f" : "";
    // The test is reversed compared with the formula above: "1" leaves this text empty and any
    // other value gives "m".
    seek.manual = d.field(13) == "1" ? "" : "m";
    return seek;
}

void registerListHandlers(DatagramDispatcher& dispatcher, ParserContext& context)
{
    dispatcher.add(kSeekPosted, bound(context, onSeekPosted));
    dispatcher.add(kSeekWithdrawn, bound(context, onSeekWithdrawn));
    dispatcher.add(kQuickSuggestion, bound(context, onQuickSuggestion));
    dispatcher.add(kSuggestionRetracted, bound(context, onSuggestionRetracted));
    dispatcher.add(kListBegins, bound(context, onListBegins));
    dispatcher.add(kListRow, bound(context, onListRow));
    dispatcher.add(kListing, bound(context, onListing));
    dispatcher.add(kListingRemoved, bound(context, onListingRemoved));
}

} // namespace corvane::protocol
