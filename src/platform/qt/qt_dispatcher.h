// The main queue is Qt's event loop: posted work runs after the current event, in order.
// The background queue is Qt's global thread pool; work there must not touch widgets.
#pragma once

#include "platform/dispatch.h"

namespace corvane::platform::qt {

class QtDispatcher : public Dispatcher {
public:
    void postToMain(std::function<void()> work) override;
    void postToBackground(std::function<void()> work) override;
};

} // namespace corvane::platform::qt
