// The Main View's command line under the console: the prompt showing the current send prefix,
// the input box and the "Send" button, and the "Send Text Type" menu of prefixes. A typed line
// goes out with the prefix (see composeTypedLine) and is echoed into the main chat log as
// "typed_text" exactly as sent; nothing sent, nothing echoed. The box is named by its prompt.
#pragma once

#include "console/chat_screens_memory.h"
#include "console/main_view_layout.h"
#include "protocol/command_sender.h"
#include "session/chat_log.h"
#include "session/session_state.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace corvane::console::ui {

class CommandLine : public QObject {
    Q_OBJECT
public:
    // `examining`: while a game is examined an empty line steps forward and is not echoed.
    // `memory` keeps the prefix between visits of the tab; it outlives the line.
    CommandLine(QWidget* view, SendPrefixMemory& memory, const session::SessionState& session,
        session::ChatLog& chatLog, protocol::CommandSender& sender,
        std::function<bool()> examining);

    void place(const MainViewLayout& layout);

    // The "Send" button: an empty box sends a bare line end; the box then loses the focus.
    void sendText();
    // The return key: the line is sent and the box keeps the focus for the next one.
    void inputDidEnd();

    // Shows `shown` in the prompt and keeps it as the prefix to restore.
    void changePrefix(const std::string& shown);
    const std::string& selectedPrefix() const { return selectedPrefix_; }
    void setSelectedPrefix(std::string prefix) { selectedPrefix_ = std::move(prefix); }
    // A double tap on a console line of this chat type chose the prefix.
    void followChatType(const std::string& chatType);
    // The tab appears again: the prompt and prefix as they were when it was left.
    void restorePrefix();
    // The tab is left: the prompt is kept for the next visit.
    void rememberPrompt();

    // The "Send Prefix" button: the menu of prefixes, built afresh from the chat log.
    void launchSendTextMenu();
    void choosePrefix(std::size_t index);
    QMessageBox* popupQuery() const { return popupQuery_; }

    QLabel* sendTextPrompt() const { return sendTextPrompt_; }
    QLineEdit* inputBox() const { return inputBox_; }
    QPushButton* sendButton() const { return sendButton_; }

private:
    void inputSendText();
    void giveInputBoxFocusSoon();

    SendPrefixMemory& memory_;
    const session::SessionState& session_;
    session::ChatLog& chatLog_;
    protocol::CommandSender& sender_;
    std::function<bool()> examining_;
    QLabel* sendTextPrompt_;
    QLineEdit* inputBox_;
    QPushButton* sendButton_;
    QWidget* view_;
    std::string selectedPrefix_;
    std::vector<std::string> prefixArray_;
    std::string lastTellerDisplayed_;
    QPointer<QMessageBox> popupQuery_;
    // Where place() last put the line, so a longer prompt can take room from the box.
    std::optional<MainViewLayout> layout_;
};

} // namespace corvane::console::ui
