/*
 * Collects recent tell targets into a menu and turns a choice from it back into a prefix.
 * buildSendPrefixMenu makes the entries and the teller's name, and choosePrefixEntry needs both
 * from the same build, since an index means nothing against another list. tellableChannel decides
 * what counts as a channel for the menu and for a double tap alike.
 */
#include "console/send_prefix_menu.h"

#include "platform/localized.h"

#include <algorithm>
#include <charconv>

namespace corvane::console {

namespace {
    constexpr std::size_t menuSlots = 5;
}

std::optional<int> tellableChannel(std::string_view chatType)
{
    int number = 0;
    const auto* end = chatType.data() + chatType.size();
    const auto [stop, error] = std::from_chars(chatType.data(), end, number);
    // The text must be a number to its last character: "50" passes, "50a" stops early, "400" is
    // out of range, and a number too big for int sets error.
    if (chatType.empty() || error != std::errc() || stop != end || number < 1 || number > 399)
        return std::nullopt;
    return number;
}

std::string sendPrefixForChatType(std::string_view chatType)
{
    if (tellableChannel(chatType))
        return "tell " + std::string(chatType);
    if (chatType == "shout")
        return "shout";
    return platform::localized("Command");
}

SendPrefixMenu buildSendPrefixMenu(
    std::string_view lastTeller, std::string_view lastTellerDisplayed, const session::ChatLog& log)
{
    SendPrefixMenu menu;
    menu.lastTellerDisplayed = lastTellerDisplayed;
    std::vector<std::string> slots;
    if (!lastTeller.empty()) {
        menu.lastTellerDisplayed = lastTeller;
        slots.push_back("tell " + std::string(lastTeller));
    }
    // Walks from the last log entry back to the first; with a total of 0 the test fails at once. A
    // teller's slot counts toward the five.
    for (int i = log.total(); i-- > 0 && slots.size() < menuSlots;) {
        const auto& type = log.getTypeAt(i);
        std::string candidate;
        if (type == session::chat_type::shout)
            candidate = "shout";
        else if (tellableChannel(type))
            candidate = "tell " + type;
        if (!candidate.empty() && std::find(slots.begin(), slots.end(), candidate) == slots.end())
            slots.push_back(std::move(candidate));
    }
    menu.entries.push_back(platform::localized("Command"));
    menu.entries.insert(menu.entries.end(), slots.begin(), slots.end());
    return menu;
}

std::optional<PrefixSelection> choosePrefixEntry(const std::vector<std::string>& entries,
    std::size_t index, std::string_view lastTellerDisplayed)
{
    if (index == 0) {
        const auto command = platform::localized("Command");
        return PrefixSelection { command, command };
    }
    if (index > menuSlots || entries.size() <= index)
        return std::nullopt;
    PrefixSelection selection { entries[index], entries[index] };
    // Without a current teller, entry 1 may be a channel while an older name is still remembered;
    // "tell 50" does not end with "bob", so it is shown whole.
    if (index == 1 && !lastTellerDisplayed.empty()
        && selection.prefix.ends_with(lastTellerDisplayed))
        selection.shown = lastTellerDisplayed;
    return selection;
}

} // namespace corvane::console
