/*
 * Builds the list of entries a console paints from the tail of a chat log. A build finds where its
 * window starts, passes each log entry through a chain of filters that drop it, keep it or rewrite
 * it, then cleans, colours and shades what is left. Selector, console kind and settings are read
 * afresh each time, so a change to them shows only at the next build. A double tap changes the
 * selector and leaves a scroll request to be collected once.
 */
#include "console/console_rows.h"

#include "console/chat_colors.h"
#include "console/console_filters.h"
#include "console/console_focus_listener.h"
#include "console/console_geometry.h"
#include "session/chat_log.h"
#include "session/chat_type.h"
#include "session/session_state.h"
#include "settings/shared_settings.h"
#include "text/visible_text.h"

#include <algorithm>

namespace corvane::console {

namespace ct = session::chat_type;

namespace {

    constexpr std::string_view placeholderText = "*";
    constexpr std::string_view incomingTellText = "Incoming tell on Main View";

    // The order of the tests is the priority: an open menu's highlight hides the shade a game-list
    // or finger row would have. Parity is 0 or 1 and matters to game-list rows alone.
    RowBackground backgroundFor(std::string_view type, int parity, bool selected)
    {
        if (selected)
            return RowBackground::selected;
        if (type.starts_with(ct::gamePrefix))
            return parity == 1 ? RowBackground::gameListLight : RowBackground::gameListDark;
        if (type.starts_with(ct::fingerPrefix))
            return RowBackground::finger;
        return RowBackground::clear;
    }

} // namespace

// The word is matched against whole row types in `buildEntries`, and the flag gates it, so a word
// left over from a closed menu highlights nothing.
void ConsoleRows::setMenuHighlight(std::string selectedWord, bool menuShown)
{
    selectedWord_ = std::move(selectedWord);
    menuShown_ = menuShown;
}

double ConsoleRows::mainFontSize() const
{
    return console::mainFontSize(fontSize_, settings::SharedSettings::fontMinSize(),
        settings::SharedSettings::fontMaxSize());
}

double ConsoleRows::historyFontSize() const
{
    return console::historyFontSize(fontSize_);
}

int ConsoleRows::windowSize() const
{
    return chatSelector_ == ct::gameList ? 450 : 400;
}

int ConsoleRows::windowStart() const
{
    const int size = windowSize();
    const int total = chatLog_ ? chatLog_->total() : 0;
    if (total <= size)
        return 0;
    // The selector outranks the console kind. A plain, unfocused console simply counts back from
    // the end: 1000 entries and a window of 400 start at 600.
    const auto* dictionary = chatColors_ ? &chatColors_->splitChannelDictionary() : nullptr;
    int start = total - size;
    if (!chatSelector_.empty())
        start = chatLog_->getBottom(chatSelector_, dictionary, size);
    else if (splitConsole_ == splitBottom)
        start = chatLog_->getBottom(ct::otherSplit, dictionary, size);
    else if (splitConsole_ == splitTop || splitConsole_ == channelListTop)
        start = chatLog_->getBottom(ct::split, dictionary, size);
    // The result is used directly as a log index, so it must not be negative.
    return std::max(start, 0);
}

// Needs a log and an index inside it; `buildEntries` guarantees both. An empty result means the
// entry is not drawn.
std::optional<ConsoleRows::Kept> ConsoleRows::filter(int index, int start) const
{
    Kept kept { chatLog_->getChatAt(index), chatLog_->getTypeAt(index) };
    // A finger block passes the filters as server text and keeps its own type for drawing.
    const bool finger = kept.type.starts_with(ct::fingerPrefix);
    // From here on `type` decides whether the entry passes, while `kept.type` decides how it
    // looks.
    const std::string type = finger ? std::string(ct::serverText) : kept.type;
    const auto* appSettings = sharedSettings_;
    const bool guest = sessionState_ != nullptr && sessionState_->guest();
    if (appSettings && appSettings->lockChat(guest) && !canShowMessageIfLocked(type))
        return std::nullopt;
    // Finger blocks are compared as server text here too, so disallowing server text drops them
    // from a plain console.
    if (splitConsole_ == plainConsole && !disallowedChatType_.empty()
        && type == disallowedChatType_)
        return std::nullopt;
    if (game_ && appSettings && !passesGameConsoleSettings(*appSettings, type))
        return std::nullopt;

    const bool focused = !chatSelector_.empty();
    if (splitConsole_ == plainConsole) {
        if (focused && !isChatType(chatSelector_, type))
            return std::nullopt;
    } else if (!chatColors_) {
        // Without `chatColors_` the split set is unknown: the bottom console takes whatever passed
        // so far, even when focused, and the top ones stay blank.
        if (splitConsole_ != splitBottom)
            return std::nullopt;
    } else if (focused) {
        // Focus replaces the split test, so a focused split console shows its chosen type whether
        // or not that type is in the split set.
        if (!isChatType(chatSelector_, type))
            return std::nullopt;
    } else if (splitConsole_ == splitBottom) {
        if (chatColors_->isSplitChannel(type))
            return std::nullopt;
    } else if (!chatColors_->isSplitChannel(type)) {
        // The top console marks its window's start with "*" when that entry is not its own.
        if (index != start)
            return std::nullopt;
        kept.text = std::string(placeholderText);
        kept.startMark = true;
        if (!finger)
            kept.type = ct::serverText;
    }

    // The channel list shows a notice in place of a tell's words, unless the console is focused on
    // tells.
    if (splitConsole_ == channelListTop && kept.type == ct::tell && chatSelector_ != ct::tell)
        kept.text = incomingTellText;
    return kept;
}

std::vector<ConsoleEntry> ConsoleRows::buildEntries() const
{
    std::vector<ConsoleEntry> entries;
    const int start = windowStart();
    // A missing log, or a total above the log's maximum, gives 0, so the loop below never runs and
    // `filter` never meets a null log.
    const int end = chatLog_ && chatLog_->total() <= chatLog_->max() ? chatLog_->total() : 0;
    std::vector<Kept> kept;
    // An empty log draws nothing: a fresh session starts with a blank console.
    for (int i = start; i < end; ++i) {
        if (auto entry = filter(i, start))
            kept.push_back(std::move(*entry));
    }
    // The mark stands above the console's own entries; with none, a lone "*" would tell a
    // reader nothing, and the console stays blank.
    if (kept.size() == 1 && kept.front().startMark)
        kept.clear();

    // Consecutive game-list lines alternate their shade; any other line restarts the pattern.
    int gameLines = 0;
    entries.reserve(kept.size());
    for (auto& [rawText, type, startMark] : kept) {
        // Chat from other people must not hide, reorder or cut short what the row says.
        std::string text = text::visibleText(rawText);
        ConsoleEntry entry;
        entry.color = getColor(chatColors_, type);
        // The underline's range counts characters of the cleaned text, so it must be taken from
        // `text` and not from `rawText`.
        if (type != ct::typedText)
            entry.underline = firstWebWord(text);
        entry.background = backgroundFor(type, gameLines % 2, menuShown_ && type == selectedWord_);
        entry.historyFont = type.starts_with(ct::gamePrefix);
        // Counted after the background is chosen: three game lines in a row see parity 0, 1, 0 and
        // come out dark, light, dark.
        gameLines = entry.historyFont ? gameLines + 1 : 0;
        // The moves come last because the colour, underline and background above still read both
        // strings.
        entry.text = std::move(text);
        entry.type = std::move(type);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A tap that hits no row while unfocused leaves the selector empty. The focus and the scroll
// request change even without a listener; only the announcement is then empty.
std::string ConsoleRows::handleDoubleTap(const std::optional<std::string>& rowType)
{
    chatSelector_ = chatSelector_.empty() ? rowType.value_or("") : std::string();
    needToDoubleTapScroll_ = true;
    if (!focusListener_)
        return {};
    focusListener_->rowDoubleClicked(chatSelector_);
    return chatSelector_.empty() ? "After double click now focused on all chat"
                                 : "After double click now focused on " + chatSelector_;
}

bool ConsoleRows::takeDoubleTapScroll()
{
    return std::exchange(needToDoubleTapScroll_, false);
}

} // namespace corvane::console
