/*
 * Routes chat datagrams to the main log, the game console or both. registerChatHandlers binds a
 * handler to each number, and each handler runs inside whole(), which drops datagrams with missing
 * fields before any handler reads them. The line functions build text and chat type; the handlers
 * here decide where the line goes, depending on log-on progress, the shown game and the screen.
 * Some also update shared session or parser state, such as the last teller and the last channel
 * told to.
 */
#include "protocol/chat_handlers.h"

#include "platform/system_log.h"
#include "protocol/bot_and_challenge_lines.h"
#include "protocol/chat_lines.h"

#include <string>

namespace corvane::protocol {

namespace {

    // The field table in hasRequiredChatFields is keyed by these same numbers. A number without a
    // row there passes unchecked, so a new handler needs a row as well.
    constexpr int kKibitz = 26;
    constexpr int kChannelTell = 28;
    constexpr int kPersonalTell = 31;
    constexpr int kShout = 32;
    constexpr int kNotifyArrived = 64;
    constexpr int kNotifyDeparted = 65;
    constexpr int kGameMessage = 77;
    constexpr int kBotChannelTell = 82;
    constexpr int kBotTell = 83;
    constexpr int kFingerEnd = 152;

    void toBoth(ParserContext& c, const ChatLine& line)
    {
        c.out.writeOut(line.text, line.type);
        c.out.writeOutToGameConsole(line.text, line.type);
    }

    void onKibitz(ParserContext& c, const Datagram& d)
    {
        const ChatLine line = kibitzLine(d, c.stamp());
        c.out.writeOutToGameConsole(line.text, line.type);
    }

    void onChannelTell(ParserContext& c, const Datagram& d)
    {
        // The server echoes the user's own channel tell; its "(told ..." line follows.
        c.state.lastChannelIToldTo
            = d.field(1) == c.session.whoAmI() ? channelChatType(d.field(0)) : std::string();
        // channelChatType answers serverText for a field that is not a channel number from 0 to
        // 399. That is no channel the user told to, so the state is cleared; a tell by someone
        // else clears it too.
        if (c.state.lastChannelIToldTo == session::chat_type::serverText)
            c.state.lastChannelIToldTo.clear();
        toBoth(c, channelTellLine(d, c.stamp()));
    }

    void onPersonalTell(ParserContext& c, const Datagram& d)
    {
        // The teller is recorded for each personal tell, whichever logs the line reaches.
        c.session.setLastTeller(std::string(d.field(0)));
        const ChatLine line = personalTellLine(d, c.stamp());
        c.out.writeOut(line.text, line.type);
        const auto& game = c.games.shownGame();
        const bool fromPlayer
            = game && (d.field(0) == game->whiteName() || d.field(0) == game->blackName());
        // The main log has the line already. The game console takes it at once if it is of kind
        // "0" (a "says" line) or comes from a player of the shown game; other tells reach it once
        // log-on is complete. The shown game may be absent, so it is tested before its names are
        // read.
        if (d.field(3) == "0" || fromPlayer || c.session.fullyLoggedOn())
            c.out.writeOutToGameConsole(line.text, line.type);
        if (c.settings.otherSounds())
            c.out.playSound("tell");
    }

    void onShout(ParserContext& c, const Datagram& d)
    {
        // A shout whose kind is not "0" to "3" has no line and is dropped silently.
        const auto line = shoutLine(d);
        if (!line)
            return;
        c.out.writeOut(line->text, line->type);
        // s-shouts and announcements stay out of the game console.
        if (line->type == session::chat_type::shout)
            c.out.writeOutToGameConsole(line->text, line->type);
    }

    void writeNotify(ParserContext& c, const ChatLine& line)
    {
        c.out.writeOut(line.text, line.type);
        // Until log-on is complete, notify lines stay out of the game console but still reach the
        // main log.
        if (c.session.fullyLoggedOn())
            c.out.writeOutToGameConsole(line.text, line.type);
    }

    // Arrivals before the log-on completes are the server's burst of who is on; not shown.
    void onNotifyArrived(ParserContext& c, const Datagram& d)
    {
        if (c.session.receivingNotify())
            writeNotify(c, notifyLine(d, c.stamp(), true));
    }

    void onNotifyDeparted(ParserContext& c, const Datagram& d)
    {
        // Departures, unlike arrivals, are written without asking receivingNotify().
        writeNotify(c, notifyLine(d, c.stamp(), false));
    }

    void onGameMessage(ParserContext& c, const Datagram& d)
    {
        const ChatLine line = gameMessageLine(d, c.stamp());
        // Without a screen listener the small board counts as not shown, and the message goes to
        // the game console alone.
        const bool smallBoard
            = c.listeners.screen != nullptr && c.listeners.screen->smallBoardShown();
        const auto& game = c.games.shownGame();
        // The main log gets a copy while the small board is shown, unless the user is examining
        // the shown game. With no shown game the copy is written.
        if (smallBoard && !(game && game->userExamines()))
            c.out.writeOut(line.text, line.type);
        c.out.writeOutToGameConsole(line.text, line.type);
    }

    void onBotChannelTell(ParserContext& c, const Datagram& d)
    {
        toBoth(c, botChannelTellLine(d, c.stamp()));
    }

    void onBotTell(ParserContext& c, const Datagram& d)
    {
        const ChatLine line = botTellLine(d);
        // This may queue a popup but does not use up the tell, so a join failure is also written
        // to both logs.
        checkForJoinFailure(c, line.text);
        // The awaited links reply ends here: its links are stored and the raw text is not shown.
        // Any other bot tell goes on to both logs.
        if (checkForTourninfo(c, d.field(0), d.field(2)))
            return;
        toBoth(c, line);
    }

    void onFingerEnd(ParserContext& c, const Datagram& d)
    {
        // Any other value returns before fingerStarted is touched, so a finger block in progress
        // stays open.
        if (d.field(1) != "-1")
            return;
        c.state.fingerStarted = false;
        const ChatLine line = fingerEndLine(d);
        c.out.writeOut(line.text, line.type);
        if (c.session.fullyLoggedOn())
            c.out.writeOutToGameConsole(line.text, line.type);
    }

    // A chat datagram that lacks its fields is dropped before it can make an empty row.
    template <void (*handler)(ParserContext&, const Datagram&)>
    void whole(ParserContext& c, const Datagram& d)
    {
        // The handler is a template argument, so each instance is an ordinary function with the
        // handler's own signature and can be bound in its place. The log entry names the
        // datagram's number but not its content.
        if (!hasRequiredChatFields(d)) {
            platform::systemLog("server stream: chat datagram " + std::to_string(d.number)
                + " without its fields dropped");
            return;
        }
        handler(c, d);
    }

} // namespace

void registerChatHandlers(DatagramDispatcher& dispatcher, ParserContext& context)
{
    // Handlers are registered through whole<>; binding one directly would skip the field check.
    dispatcher.add(kKibitz, bound(context, whole<onKibitz>));
    dispatcher.add(kChannelTell, bound(context, whole<onChannelTell>));
    dispatcher.add(kPersonalTell, bound(context, whole<onPersonalTell>));
    dispatcher.add(kShout, bound(context, whole<onShout>));
    dispatcher.add(kNotifyArrived, bound(context, whole<onNotifyArrived>));
    dispatcher.add(kNotifyDeparted, bound(context, whole<onNotifyDeparted>));
    dispatcher.add(kGameMessage, bound(context, whole<onGameMessage>));
    dispatcher.add(kBotChannelTell, bound(context, whole<onBotChannelTell>));
    dispatcher.add(kBotTell, bound(context, whole<onBotTell>));
    dispatcher.add(kFingerEnd, bound(context, whole<onFingerEnd>));
}

} // namespace corvane::protocol
