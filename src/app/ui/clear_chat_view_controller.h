// Asks before clearing chat; "Clear" lets the delegate keep only server text, bot tells, notices
// and the user's echoed commands in the chat logs.
#pragma once

#include "app/ui/chat_policy_dialog.h"
#include "app/ui/chat_policy_protocols.h"

namespace corvane::app::ui {

class ClearChatViewController : public ChatPolicyDialog {
    Q_OBJECT
public:
    ClearChatViewController(QWidget* parent, ClearChatProtocol* delegate);
};

} // namespace corvane::app::ui
