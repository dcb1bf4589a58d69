// A main queue tied to one object: work posted to it runs after the current event, on the main
// thread, unless the object is gone by then; work that reaches into a view is dropped with it.
#pragma once

#include "platform/dispatch.h"

class QObject;

namespace corvane::platform::qt {

class ContextDispatcher : public platform::Dispatcher {
public:
    explicit ContextDispatcher(QObject* context)
        : context_(context)
    {
    }

    void postToMain(std::function<void()> work) override;
    void postToBackground(std::function<void()> work) override;

private:
    QObject* context_;
};

} // namespace corvane::platform::qt
