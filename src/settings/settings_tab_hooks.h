// What the Settings tab asks of the rest of the program: the screens and stores it acts on but
// does not own. The shell fills them when it builds the tab; a hook left empty is an effect that
// does not happen (an empty chat-policy hook counts as a cancelled dialog).
#pragma once

#include <functional>
#include <string>

namespace corvane::settings {

struct SettingsTabHooks {
    // "Set Channel and Text Colors" was chosen: show the chat colour table over the window.
    std::function<void()> openChatColors;
    // "Challenge Popups" was turned off: empty the popup queue.
    std::function<void()> removeAllPopups;
    // "Channel List Style" changed: tab 2 takes this title ("Channels" localized, or "Split Chat").
    std::function<void(const std::string& title)> retitleChatTab;
    // "Channel List Style" was turned off: the Split Chat top console shows no chat type.
    std::function<void()> clearSplitChatTypes;
    // "Channel List Style" was turned on: the channel list starts with no channel chosen.
    std::function<void()> clearListChannel;
    // A member turned "Lock Chat" off: show the chat-policy dialog, then call `answer` once, with
    // true when the user agrees and false when the user cancels.
    std::function<void(std::function<void(bool agreed)> answer)> askChatPolicyAgreement;
    // The tab was shown and has read every stored setting back: read the chat colours back too.
    std::function<void()> reloadChatColors;
    // The user is logged on as a guest, whose chat is never locked; empty: a member.
    std::function<bool()> guest;
};

} // namespace corvane::settings
