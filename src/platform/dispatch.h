// Work handed to the main queue (runs after the current event) or to a background queue.
// Core code posts through this interface; the desktop runs it on Qt's event loop and thread pool.
#pragma once

#include <functional>

namespace corvane::platform {

class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    virtual void postToMain(std::function<void()> work) = 0;
    virtual void postToBackground(std::function<void()> work) = 0;
};

} // namespace corvane::platform
