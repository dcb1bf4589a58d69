/*
 * Takes the session through log-on in two steps. Acceptance empties the open games and sets the
 * name, guest and logged-on state; completeLogOn later turns notices on, writes the welcome texts
 * and marks the log-on complete. The second step chooses its texts by the guest flag, so it relies
 * on the first having run. A refusal leaves the session state as it was.
 */
#include "protocol/logon_handlers.h"

#include "platform/localized.h"
#include "protocol/guest_names.h"

namespace corvane::protocol {

namespace {

    constexpr int kWhoAmI = 0;
    constexpr int kLogOnFailed = 69;

    // "\x19(0 NAME ...\x19)": the server accepted the log-on as NAME.
    void onWhoAmI(ParserContext& c, const Datagram& d)
    {
        for (const std::string& line : logOnSettingsCommands(c.interfaceInfo))
            c.sender.send(line);
        // Games left from an earlier connection are dropped before the new session's name is set.
        c.games.setOpenGames({});
        // The Board tab's board, made with the window, starts the session on an empty record.
        if (c.listeners.screen != nullptr) {
            // The same empty record goes to the store and to the games listener, so both start
            // from one object.
            auto empty = std::make_shared<session::GameState>();
            c.games.setShownGame(empty);
            if (c.listeners.games != nullptr)
                c.listeners.games->showGame(empty);
            c.games.openGamesCountChanged();
        }
        c.session.setWhoAmI(std::string(d.field(0)));
        // The guest flag is worked out from the name just stored, so this must follow setWhoAmI.
        c.session.setGuest(isDAZGuest(c.session.whoAmI()));
        c.session.setLoggedOn(true);
        // Told last, so that a screen reacting to the call reads the finished state.
        if (c.listeners.logOn != nullptr)
            c.listeners.logOn->loggedOn();
    }

    // "\x19(69 CODE\x19)": code 5 is only a notice; 6 wants an empty line before the refusal.
    void onLogOnFailed(ParserContext& c, const Datagram& d)
    {
        const std::string_view code = d.field(0);
        // Returning here keeps the notice from reaching the log-on listener as a refusal.
        if (code == "5")
            return;
        if (code == "6")
            c.sender.send("\n");
        if (c.listeners.logOn != nullptr)
            c.listeners.logOn->logOnRefused();
    }

} // namespace

void registerLogOnHandlers(DatagramDispatcher& dispatcher, ParserContext& context)
{
    dispatcher.add(kWhoAmI, bound(context, onWhoAmI));
    dispatcher.add(kLogOnFailed, bound(context, onLogOnFailed));
}

void completeLogOn(ParserContext& c)
{
    using platform::localized;
    c.session.setReceivingNotify(true);
    if (c.session.guest()) {
        c.out.writeOut(localized("As a guest, just type seek in the console to ask for a quick "
                                 "game and wait to be matched."),
            session::chat_type::botTell);
        c.out.writeOut(localized("Guests can ask for help by typeing tell 1 your question."),
            session::chat_type::tell);
        c.out.writeOut(localized("Guests can play unrated games. Go to Board tab's \"Options\" "
                                 "button for menu with 'Find A Game' to issue custom seeks."),
            session::chat_type::tell);
        // The sentence is looked up without the address, so a translation can hold it anywhere.
        std::string trial = localized("If interested in a 30 day trial to DAZ %1  Includes 50 "
                                      "Chess Videos to watch in App and Chat.");
        // Only the first "%1" is replaced, and a translation without one is written as it stands.
        if (const auto at = trial.find("%1"); at != std::string::npos)
            trial.replace(at, 2, c.registrationPage);
        c.out.writeOut(trial, session::chat_type::botTell);
    } else {
        c.out.writeOut(localized("Right-click URLs or names in console or game list item for a "
                                 "menu.  Use Mouse Scroll Wheel for scrolling."),
            session::chat_type::botTell);
        c.out.writeOut(localized("Chat is moderated. Right-click a name if you feel you need to "
                                 "block or report anyone."),
            session::chat_type::botTell);
    }
    // Set after the welcome texts, so code that tests this flag sees a complete log-on only once
    // they are written.
    c.session.setFullyLoggedOn(true);
}

} // namespace corvane::protocol
