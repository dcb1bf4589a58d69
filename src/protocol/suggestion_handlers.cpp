/*
 * Passes the two suggestion datagrams on to the popup listener, one adding a popup and the other
 * removing one by its number.
 */
#include "protocol/suggestion_handlers.h"

namespace corvane::protocol {

namespace {

    constexpr int kQuickSuggestion = 63;
    constexpr int kSuggestionRetracted = 99;

    // "\x19(63 COMMAND MESSAGE ... ... ... NUMBER\x19)": Accept sends the command back.
    void onQuickSuggestion(ParserContext& c, const Datagram& d)
    {
        // Without a listener the suggestion is ignored, not queued.
        if (c.listeners.popups == nullptr)
            return;
        PopupRequest popup;
        popup.kind = PopupRequest::Kind::QuickSuggestion;
        // Cleaned once and used for both the message and the command, so the user sees the very
        // text that Accept sends.
        popup.command = commandFromServer(d.field(0));
        popup.message = d.text(1) + "\n" + popup.command;
        // Fields count from 0 after the datagram number, so NUMBER is field 5.
        popup.index = d.text(5);
        c.listeners.popups->addPopup(popup);
    }

    void onSuggestionRetracted(ParserContext& c, const Datagram& d)
    {
        if (c.listeners.popups != nullptr)
            c.listeners.popups->removeQsuggest(d.field(0));
    }

} // namespace

void registerSuggestionHandlers(DatagramDispatcher& dispatcher, ParserContext& context)
{
    dispatcher.add(kQuickSuggestion, bound(context, onQuickSuggestion));
    dispatcher.add(kSuggestionRetracted, bound(context, onSuggestionRetracted));
}

} // namespace corvane::protocol
