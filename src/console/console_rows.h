// The console's row model: which entries of a chat log a console shows, and how each one looks
// (text, colour, background, underlined web word, font). It keeps no chat of its own: every
// build reads the window of the newest entries from the log again, so what is drawn always
// follows the log. The widget in ui/ wraps each entry into rows and paints them.
#pragma once

#include "console/console_text.h"
#include "platform/color.h"

#include <optional>
#include <string>
#include <vector>

namespace corvane::session {
class ChatLog;
class SessionState;
}

namespace corvane::settings {
class SharedSettings;
}

namespace corvane::console {

class ChatColors;

class ConsoleFocusListener;

// The kinds of console: a plain one (Main View, Board tab), the Split Chat bottom console (chat
// outside the split set), the top console (chat of the set), and the top console while the
// Channels tab shows one channel of its list.
enum SplitConsole : int { plainConsole = 0, splitBottom = 1, splitTop = 2, channelListTop = 3 };

enum class RowBackground { clear, selected, gameListLight, gameListDark, finger };

struct ConsoleEntry {
    std::string text;
    // The type the entry is drawn and hit-tested as.
    std::string type;
    platform::Color color;
    RowBackground background = RowBackground::clear;
    std::optional<TextRange> underline;
    // Game-list lines use the game-list font.
    bool historyFont = false;
};

class ConsoleRows {
public:
    void setChatLog(session::ChatLog* log) { chatLog_ = log; }
    session::ChatLog* chatLog() const { return chatLog_; }
    void setChatColors(console::ChatColors* manager) { chatColors_ = manager; }
    console::ChatColors* chatColors() const { return chatColors_; }
    // The settings object of the application; the Board tab console's switches and the font
    // limits come from it (else from the console manager's settings). With the session's state,
    // which says whether the user is a guest, it also says whether chat is locked.
    void setSharedSettings(
        const settings::SharedSettings* settings, const session::SessionState* session)
    {
        sharedSettings_ = settings;
        sessionState_ = session;
    }
    void setChatSelector(std::string selector) { chatSelector_ = std::move(selector); }
    const std::string& chatSelector() const { return chatSelector_; }
    void setSplitConsole(int kind) { splitConsole_ = kind; }
    void setDisallowedChatType(std::string type) { disallowedChatType_ = std::move(type); }
    void setGame(bool game) { game_ = game; }
    bool game() const { return game_; }
    void setFontSize(int points) { fontSize_ = points; }
    int fontSize() const { return fontSize_; }
    void setFocusListener(ConsoleFocusListener* listener) { focusListener_ = listener; }
    // Rows of this type turn light grey while a menu about it is open.
    void setMenuHighlight(std::string selectedWord, bool menuShown);

    // 450 entries when focused on game lists, else 400.
    int windowSize() const;
    // The first log index of the window.
    int windowStart() const;
    // The entries to draw, oldest first.
    std::vector<ConsoleEntry> buildEntries() const;

    double mainFontSize() const;
    double historyFontSize() const;

    // A double tap: focus on the tapped row's type, or back to all chat when focused. Tells the
    // tap listener and returns the announcement for screen readers.
    std::string handleDoubleTap(const std::optional<std::string>& rowType);
    // Set by a double tap: the next rebuild scrolls to the bottom; reading clears it.
    bool takeDoubleTapScroll();

private:
    struct Kept {
        std::string text;
        std::string type;
        // The top console's mark of its window's start, not an entry of its own.
        bool startMark = false;
    };
    std::optional<Kept> filter(int index, int start) const;

    session::ChatLog* chatLog_ = nullptr;
    console::ChatColors* chatColors_ = nullptr;
    const settings::SharedSettings* sharedSettings_ = nullptr;
    const session::SessionState* sessionState_ = nullptr;
    ConsoleFocusListener* focusListener_ = nullptr;
    std::string chatSelector_;
    int splitConsole_ = plainConsole;
    std::string disallowedChatType_;
    bool game_ = false;
    int fontSize_ = 14;
    std::string selectedWord_;
    bool menuShown_ = false;
    bool needToDoubleTapScroll_ = false;
};

} // namespace corvane::console
