// What the parser reports about the log-on: the server said who the user is, or refused the
// name or password. Main thread only.
#pragma once

namespace corvane::protocol {

class LogOnListener {
public:
    virtual ~LogOnListener() = default;
    // The session's log-on state has been set; the screens that show it follow.
    virtual void loggedOn() = 0;
    // The screen decides whether to show the refusal.
    virtual void logOnRefused() = 0;
};

} // namespace corvane::protocol
