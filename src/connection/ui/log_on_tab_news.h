// What the window shell's presenter may tell the Re-Connect tab: how the server answered the
// log-on it started. A refusal leaves "Bad name or password" above the form; an accepted log-on
// clears it. Main thread only.
#pragma once

namespace corvane::connection::ui {

class LogOnTabNews {
public:
    virtual ~LogOnTabNews() = default;
    virtual void loggedOn() = 0;
    virtual void logOnRefused() = 0;
};

} // namespace corvane::connection::ui
