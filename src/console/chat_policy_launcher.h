// The owner that opens the chat-policy dialogs for blocking or reporting the named player, when
// a console's name menu asks for them.
#pragma once

#include <string>

namespace corvane::console {

class ChatPolicyLauncher {
public:
    virtual ~ChatPolicyLauncher() = default;
    virtual void showBlockDialog(const std::string& name) = 0;
    virtual void showReportDialog(const std::string& name) = 0;
};

} // namespace corvane::console
