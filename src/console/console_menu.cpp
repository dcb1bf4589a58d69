/*
 * Decides what a touch on a console row means and later carries out the menu entry chosen for it.
 * longPress and pinch record the row's type, its text and the selected word; canPerformAction and
 * perform work from that record alone, so a press has to come first and the next press replaces
 * it. The form of the selected word steers everything: a game-list row type, a quoted command or a
 * single name. Server commands leave through sender_, while the clipboard, the dialogs, the boards
 * and the chat log are optional and tested before use.
 */
#include "console/console_menu.h"

#include "console/chat_policy_launcher.h"
#include "console/console_text.h"
#include "console/small_board_opener.h"
#include "protocol/player_commands.h"
#include "session/chat_log.h"
#include "session/chat_type.h"

#include <utility>

namespace corvane::console {

using protocol::GameListVerb;
using protocol::NameVerb;

namespace ct = session::chat_type;

namespace {

    constexpr std::string_view examineHint = "Click Send To Move Forward";

    // Returns a view into the given text, so that text must outlive it. A text of blanks alone
    // gives an empty view; without the early return, substr would throw on npos.
    std::string_view trimmed(std::string_view text, std::string_view blanks)
    {
        const auto first = text.find_first_not_of(blanks);
        if (first == std::string_view::npos)
            return {};
        return text.substr(first, text.find_last_not_of(blanks) - first + 1);
    }

    std::string webLink(std::string_view word)
    {
        std::string link
            = word.starts_with("www.") ? "http://" + std::string(word) : std::string(word);
        return std::string(trimmed(trimmed(link, " \t"), " \t\r\n"));
    }

    // A name has no blank in it, so a blank marks a command: "finger bob" is one, "bob" is not.
    bool isQuotedCommand(std::string_view selectedWord)
    {
        return selectedWord.find(' ') != std::string_view::npos;
    }

    // Callers pass the verb with its trailing blank, so that a longer word starting with the same
    // letters does not match.
    bool commandHasVerb(std::string_view selectedWord, std::string_view verb)
    {
        const auto command = protocol::quotedCommand(selectedWord);
        return command && command->starts_with(verb);
    }

    // None means that the action is not sent with a name. canPerformAction refuses on it, which is
    // why nameAction can use the result unchecked.
    std::optional<NameVerb> nameVerbOf(ConsoleAction action)
    {
        switch (action) {
        case ConsoleAction::finger:
            return NameVerb::finger;
        case ConsoleAction::observe:
            return NameVerb::observe;
        case ConsoleAction::history:
            return NameVerb::history;
        case ConsoleAction::liblist:
            return NameVerb::liblist;
        default:
            return std::nullopt;
        }
    }

    std::optional<GameListVerb> gameListVerbOf(ConsoleAction action)
    {
        switch (action) {
        case ConsoleAction::examine:
            return GameListVerb::examine;
        case ConsoleAction::saveToPgn:
            return GameListVerb::logpgn;
        case ConsoleAction::libappend:
            return GameListVerb::libappend;
        default:
            return std::nullopt;
        }
    }

} // namespace

// The entries are candidates for any name; perform still refuses those that canPerformAction
// rejects for the selected word.
std::vector<MenuItem> nameMenuItems(std::string_view name, bool gameConsole)
{
    const std::string n(name);
    std::vector<MenuItem> items {
        { "Profile " + n, ConsoleAction::finger },
        { "Block " + n, ConsoleAction::block },
        { "Report " + n, ConsoleAction::report },
        { "Observe " + n, ConsoleAction::observe },
    };
    if (!gameConsole) {
        items.push_back({ "History " + n, ConsoleAction::history });
        items.push_back({ "Liblist " + n, ConsoleAction::liblist });
    }
    items.push_back({ "Copy Line", ConsoleAction::line });
    return items;
}

std::vector<MenuItem> gameListMenuItems()
{
    return {
        { "Examine", ConsoleAction::examine },
        { "Save PGN", ConsoleAction::saveToPgn },
        { "Add to Library", ConsoleAction::libappend },
    };
}

bool isRemovableBlock(std::string_view rowType)
{
    // After the prefix there must be something, and no further underscore: the prefix with "12"
    // passes, the prefix alone or with "12_x" does not.
    if (rowType.starts_with(ct::fingerPrefix))
        return rowType.size() > ct::fingerPrefix.size()
            && rowType.find('_', ct::fingerPrefix.size()) == std::string_view::npos;
    return rowType.starts_with(ct::gamePrefix) && protocol::isGameListRow(rowType);
}

void ConsoleMenu::select(std::string_view rowType, std::string_view rowText)
{
    // Cleared first so that a press which finds no word leaves no earlier name for perform to act
    // on.
    selectedWord_.clear();
    selectedLine_ = rowText;
    pressedRowType_ = rowType;
}

LongPress ConsoleMenu::longPress(
    std::string_view rowType, std::string_view rowText, std::size_t charIndex)
{
    select(rowType, rowText);
    if (rowType.starts_with(ct::gamePrefix)) {
        // The row's type, not a word of its text, is what the game-list commands are built from,
        // so the touched character does not matter here.
        selectedWord_ = rowType;
        return { LongPress::Kind::gameListMenu, {} };
    }
    const auto word = getWord(rowText, charIndex);
    // Links are tested before names, since a link would otherwise end up as the name in a menu.
    // The selected word stays empty for them.
    if (startsWithLink(word))
        return { LongPress::Kind::openLink, webLink(word) };

    // A quoted command can be touched on either word: the first has it after, the second before.
    auto command = getPostCommand(rowText, charIndex);
    if (!hasCommandLink(command))
        command = getPreCommand(rowText, charIndex);
    if (hasCommandLink(command)) {
        // The first and last characters are the quotes. From "observe bob" in quotes the whole
        // command is selected, and the menu is headed by "bob", the part after the last blank.
        // Without a blank, npos + 1 wraps to 0 and the whole text is the heading.
        selectedWord_ = command.substr(1, command.size() - 2);
        const auto lastSpace = selectedWord_.rfind(' ');
        return { LongPress::Kind::nameMenu, selectedWord_.substr(lastSpace + 1) };
    }

    // Stripping waits until the link and command tests have seen the text as written. If nothing
    // is left, no menu is named, but the row's line and type stay recorded.
    selectedWord_ = stripCharacters(word);
    if (selectedWord_.empty())
        return {};
    return { LongPress::Kind::nameMenu, selectedWord_ };
}

bool ConsoleMenu::pinch(std::string_view rowType, std::string_view rowText)
{
    select(rowType, rowText);
    // False tells the caller that the row is no game list or finger block. The selection has been
    // replaced by then all the same.
    if (!rowType.starts_with(ct::gamePrefix) && !rowType.starts_with("server_text_finger"))
        return false;
    selectedWord_ = rowType;
    removeBlock(selectedWord_);
    return true;
}

void ConsoleMenu::removeBlock(std::string_view rowType)
{
    // The log removes a whole block for a row's four-part type and nothing for any other.
    if (chatLog_)
        chatLog_->removeGameListOrFinger(rowType);
}

bool ConsoleMenu::canPerformAction(ConsoleAction action) const
{
    // This goes by the pressed row and not by the word, so it is decided before the word's form
    // narrows the choice.
    if (action == ConsoleAction::removeThisList)
        return chatLog_ && isRemovableBlock(pressedRowType_);
    if (protocol::isGameListRow(selectedWord_)) {
        if (action == ConsoleAction::removeGameList)
            return true;
        const auto verb = gameListVerbOf(action);
        // The command is built here only to learn whether it exists; gameListAction builds it
        // again from the same word and relies on the answer.
        return verb && protocol::gameListCommand(*verb, selectedWord_);
    }
    // A quoted command allows just the action it spells out: "observe bob" accepts observe and
    // refuses finger, because nameAction sends the text as quoted whatever the action.
    if (isQuotedCommand(selectedWord_)) {
        if (action == ConsoleAction::finger)
            return commandHasVerb(selectedWord_, "finger ");
        if (action == ConsoleAction::observe)
            return commandHasVerb(selectedWord_, "observe ");
        return false;
    }
    switch (action) {
    case ConsoleAction::line:
        return true;
    case ConsoleAction::block:
    case ConsoleAction::report:
        // These two open a dialog and send nothing themselves, so the word only has to be a valid
        // handle.
        return protocol::isHandle(selectedWord_);
    default: {
        const auto verb = nameVerbOf(action);
        return verb && protocol::nameCommand(*verb, selectedWord_);
    }
    }
}

void ConsoleMenu::perform(ConsoleAction action)
{
    // The helpers below dereference optionals without testing them; this check is what makes that
    // valid, so they must not be called around it.
    if (!canPerformAction(action))
        return;
    switch (action) {
    case ConsoleAction::line:
        if (clipboard_)
            clipboard_(selectedLine_);
        return;
    case ConsoleAction::block:
        if (chatPolicyLauncher_)
            chatPolicyLauncher_->showBlockDialog(selectedWord_);
        return;
    case ConsoleAction::report:
        if (chatPolicyLauncher_)
            chatPolicyLauncher_->showReportDialog(selectedWord_);
        return;
    case ConsoleAction::removeGameList:
        removeBlock(selectedWord_);
        return;
    case ConsoleAction::removeThisList:
        removeBlock(pressedRowType_);
        return;
    case ConsoleAction::examine:
    case ConsoleAction::saveToPgn:
    case ConsoleAction::libappend:
        gameListAction(action);
        return;
    // Of the actions that pass the check, those left here are finger, observe, history and
    // liblist.
    default:
        nameAction(action);
        return;
    }
}

void ConsoleMenu::nameAction(ConsoleAction action)
{
    const bool command = isQuotedCommand(selectedWord_);
    // A quoted command already holds its verb and is sent as it stands; for a plain name the verb
    // comes from the action.
    const auto text = command ? protocol::quotedCommand(selectedWord_)
                              : protocol::nameCommand(*nameVerbOf(action), selectedWord_);
    sender_.send(*text);
    if (action == ConsoleAction::observe && boardOpener_)
        boardOpener_->addBoard(1, "");
    // A quoted command stays selected, so the same menu can send it again.
    if (!command)
        selectedWord_.clear();
}

void ConsoleMenu::gameListAction(ConsoleAction action)
{
    // Built before the selected word is cleared at the end. Clearing it makes the choice good for
    // one command, so another one needs a new press.
    const auto command = protocol::gameListCommand(*gameListVerbOf(action), selectedWord_);
    if (action == ConsoleAction::examine && boardOpener_)
        boardOpener_->addBoard(1, std::string(examineHint));
    sender_.send(*command);
    selectedWord_.clear();
}

} // namespace corvane::console
