// The chat-policy agreement: why chat is locked and how to block and report (by typing commands
// when a screen reader runs, else through the console's name menu), the server's policy text
// below, and "Agree" or "Cancel" for the listener.
#pragma once

#include "console/chat_policy_listeners.h"
#include "console/ui/chat_policy_dialog.h"

#include <filesystem>

namespace corvane::console::ui {

class AgreeDialog : public ChatPolicyDialog {
    Q_OBJECT
public:
    AgreeDialog(QWidget* parent, AgreeListener* listener);

    // `policyFile` is the server's chat-policy help text; a missing file leaves the content empty.
    void setContent(const QString& server, const std::filesystem::path& policyFile);

    static QString description(const QString& server, bool screenReaderRunning);
    void setListener(AgreeListener* listener) { listener_ = listener; }

private:
    AgreeListener* listener_;
    QTextEdit* descriptionTextView_;
    QTextEdit* contentTextView_;
    QString server_;
};

} // namespace corvane::console::ui
