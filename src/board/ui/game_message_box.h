// The in-game message box that the Board tab lays over its board for "Tell opponent", "kibitz"
// and "whisper": the prompt "Type message to " and the tell type, one line to type and "Send".
// Send (or Return) sends the text after "say ", "kibitz " or "whisper " (a text that begins with
// "/" as it is), typographic quotes straightened; once the line went out the text is echoed as
// typed into the board console's chat log and the box asks its host to close it. A line that
// could not go out keeps the box and its text, and the network alert shows. The box is modal to
// the keyboard: Tab stays inside, Escape asks to close.
#pragma once

#include "protocol/board_tab_commands.h"
#include "protocol/command_sender.h"
#include "session/chat_log.h"

#include <QFrame>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane::board::ui {

class GameMessageBox : public QFrame {
    Q_OBJECT
public:
    GameMessageBox(protocol::GameMessageKind kind, protocol::CommandSender& sender,
        session::ChatLog& echoLog, QWidget* parent = nullptr);

    // The host takes the box off the screen and deletes it later.
    void setOnClose(std::function<void()> close) { close_ = std::move(close); }

    // "tell opponent", "kibitz" or "whisper", as the prompt names it.
    static QString tellType(protocol::GameMessageKind kind);

    void clickedSendButton();

    QLabel* promptText() const { return promptText_; }
    QLineEdit* inputBox() const { return inputBox_; }
    QPushButton* sendButton() const { return sendButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    protocol::GameMessageKind kind_;
    protocol::CommandSender& sender_;
    session::ChatLog& echoLog_;
    QLabel* promptText_;
    QLineEdit* inputBox_;
    QPushButton* sendButton_;
    std::function<void()> close_;
};

} // namespace corvane::board::ui
