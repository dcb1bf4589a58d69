#include "protocol/game_list_handlers.h"

#include "session/game_list_row.h"

#include <vector>

namespace corvane::protocol {

namespace {

    constexpr int kListBegins = 72;
    constexpr int kListRow = 73;

    bool overlayTakesRows(const ParserContext& c)
    {
        return c.listeners.screen != nullptr && c.listeners.screen->gameListOverlayOpen()
            && c.stores.boardGameList != nullptr;
    }

    // "\x19(72 KIND PLAYER\x19)", kind one of history, liblist, search, stored.
    void onListBegins(ParserContext& c, const Datagram& d)
    {
        const std::string kind = d.text(0);
        const std::string player = d.text(1);
        if ((kind == "history" || kind == "liblist") && player != c.settings.whoAmI()) {
            c.settings.setLastSearchType(kind);
            c.settings.setLastSearchName(player);
        }
        c.state.gameListHeader = "game_" + kind + "_" + player;
        const std::string header = kind + " " + player;
        if (overlayTakesRows(c)) {
            session::GameList& list = *c.stores.boardGameList;
            list.resetGameLists();
            const std::string& type = c.settings.lastSearchType();
            const std::string& name = c.settings.lastSearchName();
            if (!type.empty() && !name.empty() && player == c.settings.whoAmI())
                list.addGameItem("View " + type + " " + name, type + " " + name);
            list.addGameItem(header, session::GameList::noCommand);
            return;
        }
        c.out.writeOut(header, c.state.gameListHeader);
        c.out.writeOutToGameConsole(header, c.state.gameListHeader);
    }

    std::vector<std::string> splitAt(std::string_view text, char separator)
    {
        std::vector<std::string> parts;
        std::size_t at = 0;
        for (;;) {
            const std::size_t end = text.find(separator, at);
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
        if (headerKey.empty())
            return;
        const std::vector<std::string> parts = splitAt(headerKey, '_');
        const std::string kind = parts.size() > 1 ? parts[1] : "";
        const std::string player = parts.size() > 2 ? parts[2] : "";
        const session::GameRowFields fields { d.text(0), d.text(5), d.text(7), d.text(6), d.text(8),
            d.text(3), d.text(4), d.text(12), d.text(13), d.text(9), d.text(10), d.text(11),
            d.text(16), d.text(17), d.text(18), d.text(19) };
        session::GameListRow row;
        if (kind == "liblist" || kind == "search")
            row.addSearchLiblistRow(
                fields, kind == "liblist" ? std::optional<std::string>(d.text(20)) : std::nullopt);
        else
            row.addHistoryRow(fields, headerKey);
        std::string text;
        for (const std::string& column : row.data())
            text += column + " ";

        std::string rowKey = headerKey;
        if (kind == "history" || kind == "search")
            rowKey += "_" + fields.index;
        else if (kind == "liblist")
            rowKey += "_%" + fields.index;
        else if (kind == "stored")
            rowKey += "_" + (player == fields.whiteName ? fields.blackName : fields.whiteName);

        if (overlayTakesRows(c)) {
            c.stores.boardGameList->addGameItem(
                text, examineListedGame(player, kind == "liblist", fields.index));
            return;
        }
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
