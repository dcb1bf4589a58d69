/*
 * Remembers each list header as a key and formats the rows that follow by that key's kind. The key
 * in c.state.gameList is the state both handlers share: a header replaces it, and a row that
 * arrives before any header is dropped. Header and rows each pick their destination on arrival,
 * either the overlay's list or both chat logs, where the key's chat type files them.
 */
#include "protocol/game_list_handlers.h"

#include "protocol/board_tab_commands.h"
#include "session/game_list_row.h"
#include "text/visible_text.h"

#include <optional>

namespace corvane::protocol {

namespace {

    constexpr int kListBegins = 72;
    constexpr int kListRow = 73;

    // Asked again for every datagram, so a list whose overlay is closed halfway continues in the
    // chat logs.
    bool overlayTakesRows(const ParserContext& c)
    {
        return c.listeners.screen != nullptr && c.listeners.screen->gameListOverlayOpen()
            && c.stores.boardGameList != nullptr;
    }

    // "\x19(72 KIND PLAYER\x19)", kind one of history, liblist, search, stored.
    void onListBegins(ParserContext& c, const Datagram& d)
    {
        session::GameListKey key { d.text(0), d.text(1) };
        // Only another player's history or library becomes the last search; opening one's own list
        // keeps the earlier one for the "View" item below.
        if ((key.kind == "history" || key.kind == "liblist") && key.owner != c.session.whoAmI()) {
            c.session.setLastSearchType(key.kind);
            c.session.setLastSearchName(key.owner);
        }
        // The owner's name and the rows' names are other people's: each row stays one line.
        const std::string header = text::oneLineText(key.kind + " " + key.owner);
        // The header text is built before this move because key gives up its strings here; the
        // code below reads c.state.gameList instead.
        c.state.gameList = std::move(key);
        if (overlayTakesRows(c)) {
            session::GameList& list = *c.stores.boardGameList;
            list.resetGameLists();
            const std::string& type = c.session.lastSearchType();
            const std::string& name = c.session.lastSearchName();
            if (c.state.gameList->owner == c.session.whoAmI()) {
                if (const auto command = otherPlayersListCommand(type, name))
                    list.addGameItem("View " + *command, *command);
            }
            list.addGameItem(header, session::GameList::noCommand);
            return;
        }
        const std::string chatType = c.state.gameList->chatType();
        c.out.writeOut(header, chatType);
        c.out.writeOutToGameConsole(header, chatType);
    }

    // "\x19(73 INDEX ... DATE TIME WHITE WRATING BLACK BRATING RATED TYPE WILD INIT INC ...\x19)"
    void onListRow(ParserContext& c, const Datagram& d)
    {
        if (!c.state.gameList)
            return;
        const session::GameListKey& key = *c.state.gameList;
        // The record takes both names before both ratings and then date and time, so the
        // datagram's field numbers run 5, 7, 6, 8, 3, 4 here.
        const session::GameRowFields fields { d.text(0), d.text(5), d.text(7), d.text(6), d.text(8),
            d.text(3), d.text(4), d.text(12), d.text(13), d.text(9), d.text(10), d.text(11),
            d.text(16), d.text(17), d.text(18), d.text(19) };
        session::GameListRow row;
        if (key.kind == "liblist" || key.kind == "search")
            row.addSearchLiblistRow(fields,
                key.kind == "liblist" ? std::optional<std::string>(d.text(20)) : std::nullopt);
        else
            row.addHistoryRow(fields, key);
        std::string text;
        for (const std::string& column : row.data())
            text += column + " ";
        text = text::oneLineText(text);

        if (overlayTakesRows(c)) {
            // A row whose owner or index the server sent malformed shows, but cannot be chosen.
            c.stores.boardGameList->addGameItem(text,
                listedGameCommand(key.kind, key.owner, fields.index)
                    .value_or(std::string(session::GameList::noCommand)));
            return;
        }
        // Each row's log key extends the header's chat type: the index for history and search,
        // "_%" and the index for a library, the opponent's name for stored games. In bob's stored
        // list, a game with bob as White against amy ends in "_amy".
        std::string rowKey = key.chatType();
        if (key.kind == "history" || key.kind == "search")
            rowKey += "_" + fields.index;
        else if (key.kind == "liblist")
            rowKey += "_%" + fields.index;
        else if (key.kind == "stored")
            rowKey += "_" + (key.owner == fields.whiteName ? fields.blackName : fields.whiteName);
        c.out.writeOut(text, rowKey);
        c.out.writeOutToGameConsole(text, rowKey);
    }

} // namespace

void registerGameListHandlers(DatagramDispatcher& dispatcher, ParserContext& context)
{
    dispatcher.add(kListBegins, bound(context, onListBegins));
    dispatcher.add(kListRow, bound(context, onListRow));
}

} // namespace corvane::protocol
