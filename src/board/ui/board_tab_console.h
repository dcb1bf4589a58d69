// What the Board tab hosts of the console subsystem, made by the shell: the game console over the
// game chat log (its name menu opens the block and report dialogs itself), the chat-policy notice
// with its Agree button that stands over the console while a member's chat is locked (kibitzes
// and whispers are held back until then), and the question asked before chat is cleared. The
// tab places the two views and tells them what changed.
#pragma once

#include <QWidget>

#include <functional>

namespace corvane::board::ui {

class BoardTabConsole {
public:
    virtual ~BoardTabConsole() = default;

    // Both are children of the tab and live as long as it.
    virtual QWidget* console() const = 0;
    virtual QWidget* chatPolicyNotice() const = 0;

    // The game chat log or the settings changed.
    virtual void redraw() = 0;
    virtual void setFontSize(int points) = 0;
    // Black, or translucent black that lets the board's wood textures show through.
    virtual void setTranslucent(bool translucent) = 0;
    // Keys typed on the console go to the tab's typing line.
    virtual void setInputBox(QWidget* box) = 0;
    // The notice shows exactly while a member is logged on with chat locked.
    virtual void updateChatPolicyNotice() = 0;
    // "Clear Chat" asks first; `clear` runs once the user confirms.
    virtual void askToClearChat(std::function<void()> clear) = 0;
};

} // namespace corvane::board::ui
