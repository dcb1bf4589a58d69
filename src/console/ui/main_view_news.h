// What the window shell's presenter may tell the Main View beyond what every chat tab hears: the
// log-on state changed, so the chat-policy bar shows or goes, and the server could not be reached,
// which the user learns over the Main View ("Check Network Status."). Main thread only.
#pragma once

#include "console/ui/chat_tab_news.h"

namespace corvane::console::ui {

class MainViewNews : public ChatTabNews {
public:
    virtual void logOnChanged() = 0;
    virtual void networkUnavailable() = 0;
};

} // namespace corvane::console::ui
