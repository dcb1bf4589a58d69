// Asks before clearing chat; "Clear" lets the listener keep only server text, bot tells, notices
// and the user's echoed commands in the chat logs.
#pragma once

#include "console/chat_policy_listeners.h"
#include "console/ui/chat_policy_dialog.h"

namespace corvane::console::ui {

class ClearChatDialog : public ChatPolicyDialog {
    Q_OBJECT
public:
    ClearChatDialog(QWidget* parent, ClearChatListener* listener);
};

} // namespace corvane::console::ui
