// What the presenter may ask of the window about its tabs: which one is shown (tab_switch.h
// numbers them), and the two changes of tab that the server's news makes: the user's own game
// brings the Board tab forward, and a refused log-on returns to the Re-Connect tab. Main thread
// only.
#pragma once

namespace corvane::shell::ui {

class ShownTab {
public:
    virtual ~ShownTab() = default;
    virtual int getCurrentTab() const = 0;
    virtual void bringBoardTabForward() = 0;
    virtual void returnToLogOn() = 0;
};

} // namespace corvane::shell::ui
