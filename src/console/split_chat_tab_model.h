// The Channels / Split Chat tab without its widgets: the send prefix and prompt, typed lines
// and their echo, the prefix sheet, the focus that moves the prefix, the channel choice with
// the channels joined in this session, and the restore steps when the tab appears. The widget
// shows what this holds and forwards the user's actions; every line goes out through the
// connection, and only a line that went out is echoed or counts as a joined channel.
#pragma once

#include "console/chat_screens_memory.h"
#include "protocol/command_sender.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {
class ChatLog;
}

namespace corvane::settings {
class SharedSettings;
}

namespace corvane::session {
class SessionState;
struct TournamentBotInfo;
}

namespace corvane::console {

class ChatColors;

class SplitChatTabListener {
public:
    virtual ~SplitChatTabListener() = default;
    virtual void redrawConsoles() = 0;
};

class SplitChatTabModel {
public:
    // `memory` keeps the prefix, the consoles' focus and the list's channel between visits.
    SplitChatTabModel(const settings::SharedSettings& settings, ChatScreensMemory& memory,
        const session::SessionState& session, console::ChatColors& manager, session::ChatLog& log,
        protocol::CommandSender& sender);

    void setListener(SplitChatTabListener* listener) { listener_ = listener; }
    // A different session number is a new session: no channel counts as joined any more.
    void setSession(std::uint64_t session);
    // Not owned; null when there is no tournament information.
    void setTournInfo(const session::TournamentBotInfo* info) { tournInfo_ = info; }

    bool channelListMode() const;
    const std::string& prompt() const { return prompt_; }
    const std::string& selectedPrefix() const { return selectedPrefix_; }
    bool autocorrection() const;
    // Shows a prefix in the prompt and keeps it as the one to restore.
    void changePrefix(std::string_view shown);
    // Makes a prefix the one in force and shows it.
    void setPrefix(std::string_view prefix);

    // Sends the field's text with the prefix in force and echoes it as "typed_text" (not an
    // empty step line while the user examines the board's game).
    void sendTypedLine(std::string_view text, bool examining);
    // A block or report command from the chat-policy dialogs, echoed as "typed".
    void sendBlockReport(std::string_view command);
    // A command of one of the tab's menus; dropped without a socket.
    bool sendMenuCommand(std::string_view line);

    // Builds the prefix sheet's entries: "Command", then up to five tells and shouts.
    const std::vector<std::string>& launchSendTextMenu();
    void choosePrefix(std::size_t index);

    // A console changed its focus to `selector` ("dummy" only refreshes the focus line): both
    // consoles' selectors are kept and the prefix follows the focus.
    void rowDoubleClicked(
        std::string_view selector, std::string_view topSelector, std::string_view bottomSelector);

    // A channel ("shout" or "0" to "399") chosen from the chooser or by a tournament join.
    // Anything else is ignored.
    void chooseChannel(std::string_view channel);
    bool joinedThisSession(std::string_view channel) const;
    bool actionsVisible() const;
    const session::TournamentBotInfo* tournInfo() const { return tournInfo_; }

    struct Appearance {
        bool bottomConsoleShown = false;
        // Channel-list mode with no channel chosen yet.
        bool offerChooser = false;
    };
    Appearance tabShown();
    void tabHidden();
    bool bottomConsoleShown() const { return bottomConsoleShown_; }

private:
    void redraw();

    const settings::SharedSettings& settings_;
    ChatScreensMemory& memory_;
    const session::SessionState& sessionState_;
    console::ChatColors& manager_;
    session::ChatLog& log_;
    SplitChatTabListener* listener_ = nullptr;
    protocol::CommandSender& sender_;
    std::uint64_t session_ = 0;
    const session::TournamentBotInfo* tournInfo_ = nullptr;
    std::string prompt_;
    std::string selectedPrefix_;
    std::vector<std::string> prefixArray_;
    std::string lastTellerDisplayed_;
    std::set<std::string, std::less<>> joined_;
    bool bottomConsoleShown_;
};

} // namespace corvane::console
