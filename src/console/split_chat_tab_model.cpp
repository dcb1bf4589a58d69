/*
 * Holds which prefix typed lines get and which channel the tab follows, and carries both across
 * tab switches through memory_. prompt_ is the text shown and selectedPrefix_ the one applied to
 * typed lines; they differ for a teller, where "bob" stands for "tell bob". tabHidden saves the
 * shown text and tabShown restores both. A menu choice needs launchSendTextMenu first, as
 * choosePrefix reads the entries kept from it. Joined channels are remembered per session for
 * chooseChannel to consult.
 */
#include "console/split_chat_tab_model.h"

#include "console/channel_choice.h"
#include "console/chat_colors.h"
#include "console/focus_status.h"
#include "console/send_prefix_menu.h"
#include "console/tournament_actions.h"
#include "console/typed_line.h"
#include "platform/localized.h"
#include "session/chat_log.h"
#include "session/chat_type.h"
#include "session/session_state.h"
#include "settings/shared_settings.h"

namespace corvane::console {

namespace {
    std::string command()
    {
        return platform::localized("Command");
    }
}

SplitChatTabModel::SplitChatTabModel(const settings::SharedSettings& settings,
    ChatScreensMemory& memory, const session::SessionState& session, console::ChatColors& manager,
    session::ChatLog& log, protocol::CommandSender& sender)
    : settings_(settings)
    , memory_(memory)
    , sessionState_(session)
    , manager_(manager)
    , log_(log)
    , sender_(sender)
    , prompt_(command())
    , selectedPrefix_(command())
    , bottomConsoleShown_(!settings.useChannelsList())
{
}

void SplitChatTabModel::setSession(std::uint64_t session)
{
    // The same session number again keeps the joined channels; only a different one forgets them.
    if (session != session_)
        joined_.clear();
    session_ = session;
}

bool SplitChatTabModel::channelListMode() const
{
    return settings_.useChannelsList();
}

bool SplitChatTabModel::autocorrection() const
{
    return selectedPrefix_ != command();
}

// Also makes the shown text the prefix in force in memory_, which a caller with a different full
// prefix must overwrite afterwards. It leaves selectedPrefix_ alone.
void SplitChatTabModel::changePrefix(std::string_view shown)
{
    prompt_ = shown;
    memory_.splitPrefix.inForce = prompt_;
}

void SplitChatTabModel::setPrefix(std::string_view prefix)
{
    selectedPrefix_ = prefix;
    changePrefix(prefix);
}

void SplitChatTabModel::redraw()
{
    if (listener_ != nullptr)
        listener_->redrawConsoles();
}

bool SplitChatTabModel::sendMenuCommand(std::string_view line)
{
    return sender_.send(line);
}

void SplitChatTabModel::sendTypedLine(std::string_view text, bool examining)
{
    console::sendTypedLine(sender_, log_, text, selectedPrefix_, examining);
}

void SplitChatTabModel::sendBlockReport(std::string_view command)
{
    sendEchoed(sender_, log_, command, session::chat_type::typed);
}

const std::vector<std::string>& SplitChatTabModel::launchSendTextMenu()
{
    auto menu
        = console::buildSendPrefixMenu(sessionState_.lastTeller(), lastTellerDisplayed_, log_);
    prefixArray_ = std::move(menu.entries);
    lastTellerDisplayed_ = std::move(menu.lastTellerDisplayed);
    return prefixArray_;
}

void SplitChatTabModel::choosePrefix(std::size_t index)
{
    // An empty menu ends here; choosePrefixEntry would accept index 0 without looking at the
    // entries.
    if (index >= prefixArray_.size())
        return;
    const auto selection = console::choosePrefixEntry(prefixArray_, index, lastTellerDisplayed_);
    if (!selection)
        return;
    selectedPrefix_ = selection->prefix;
    changePrefix(selection->shown);
    // A teller's entry shows the name alone, but the full "tell NAME" stays in force.
    memory_.splitPrefix.inForce = selection->prefix;
}

void SplitChatTabModel::rowDoubleClicked(
    std::string_view selector, std::string_view topSelector, std::string_view bottomSelector)
{
    if (selector == "dummy")
        return;
    memory_.bottomChatSelector = bottomSelector;
    memory_.topChatSelector = topSelector;
    setPrefix(prefixForFocus(selector, channelListMode(), memory_.channelOnChannelsList));
}

bool SplitChatTabModel::joinedThisSession(std::string_view channel) const
{
    return joined_.contains(channel);
}

void SplitChatTabModel::chooseChannel(std::string_view channel)
{
    // The join flow hands over a channel that the server named; only plain channels pass.
    if (!isChoosableChannel(channel))
        return;
    memory_.channelOnChannelsList = channel;
    // Whether the channel was joined is asked before it is recorded below, so a first choice and a
    // repeated one can differ in their commands.
    const auto choice = console::chooseChannel(channel, joinedThisSession(channel));
    bool sent = !choice.commands.empty();
    // The send stands before && so that a failed line does not hold back the later ones. One
    // failure, or no commands at all, leaves the channel unrecorded.
    for (const auto& line : choice.commands)
        sent = sendMenuCommand(line) && sent;
    if (sent)
        joined_.emplace(channel);
    setPrefix(choice.prefix);
    manager_.setSplit_Channels(choice.splitSet);
    redraw();
}

bool SplitChatTabModel::actionsVisible() const
{
    return showsTournamentActions(memory_.channelOnChannelsList, tournInfo_);
}

SplitChatTabModel::Appearance SplitChatTabModel::tabShown()
{
    // Channels joined before the connection ended are not joined any more.
    if (!sessionState_.loggedOn())
        joined_.clear();
    // Copied, not referenced: changePrefix overwrites splitPrefix.inForce with the shown text, and
    // "tell bob" would become "bob".
    const std::string inForce = memory_.splitPrefix.inForce;
    const std::string& shown = memory_.splitPrefix.shown;
    // Before the tab was first left nothing is kept; "Command" is what it showed then.
    changePrefix(shown.empty() ? command() : shown);
    selectedPrefix_ = inForce.empty() ? command() : inForce;
    memory_.splitPrefix.inForce = selectedPrefix_;
    if (channelListMode()) {
        bottomConsoleShown_ = false;
    } else if (!bottomConsoleShown_) {
        // Coming back from channel-list mode replaces the prefix restored above with "Command".
        bottomConsoleShown_ = true;
        setPrefix(command());
    }
    // The second value is true only in channel-list mode with no channel remembered.
    return { bottomConsoleShown_, channelListMode() && memory_.channelOnChannelsList.empty() };
}

void SplitChatTabModel::tabHidden()
{
    // Only the shown text needs saving here; inForce is already current because each prefix change
    // writes it.
    memory_.splitPrefix.shown = prompt_;
}

} // namespace corvane::console
