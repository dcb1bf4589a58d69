// How the chat-policy dialogs answer the tab that opened them: agreement to the chat policy, the
// block or report command to send, and the confirmed clearing of chat. A dialog holds its
// listener without owning it and is gone once it has answered.
#pragma once

#include <string>

namespace corvane::console {

class AgreeListener {
public:
    virtual ~AgreeListener() = default;
    virtual void agreeToEula() = 0;
    virtual void dismissAgreeToEula() = 0;
};

// The block and report dialogs both answer with a command line ("multi +censor …",
// "multi complain …"); the listener sends it and echoes it as "typed".
class BlockReportListener {
public:
    virtual ~BlockReportListener() = default;
    virtual void sendBlockReport(const std::string& command) = 0;
};

class ClearChatListener {
public:
    virtual ~ClearChatListener() = default;
    virtual void doClearChat() = 0;
};

} // namespace corvane::console
