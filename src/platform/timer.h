// A timer on the main event loop: a repeating tick (clock displays, engine output polling) or a
// single delayed call (giving a command line its focus back). Stopping or destroying the timer
// cancels what is pending; a new start replaces the previous one.
#pragma once

#include <chrono>
#include <functional>

namespace corvane::platform {

class Timer {
public:
    virtual ~Timer() = default;
    virtual void startRepeating(std::chrono::milliseconds interval, std::function<void()> tick) = 0;
    virtual void startOnce(std::chrono::milliseconds delay, std::function<void()> work) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

} // namespace corvane::platform
