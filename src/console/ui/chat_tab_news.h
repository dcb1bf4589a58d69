// What the window shell's presenter may tell or ask a tab of consoles over the main chat log (the
// Main View, the Channels tab): the log took a line, which the tab's consoles read while it is
// shown, and whether the tab's small observation board is up. Main thread only.
#pragma once

namespace corvane::console::ui {

class ChatTabNews {
public:
    virtual ~ChatTabNews() = default;
    // The main chat log took a line: the tab's consoles read their window of it again.
    virtual void chatAdded() = 0;
    // The tab's small observation board is up.
    virtual bool smallBoardShown() const = 0;
};

} // namespace corvane::console::ui
