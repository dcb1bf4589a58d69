// A main queue the test runs by hand: work posted to either queue waits, in order, until runAll.
#pragma once

#include "platform/dispatch.h"

#include <deque>
#include <functional>

namespace corvane::testing {

class QueuedDispatcher : public platform::Dispatcher {
public:
    void postToMain(std::function<void()> work) override { main.push_back(std::move(work)); }
    void postToBackground(std::function<void()> work) override { main.push_back(std::move(work)); }
    void runAll()
    {
        while (!main.empty()) {
            auto work = std::move(main.front());
            main.pop_front();
            work();
        }
    }
    std::deque<std::function<void()>> main;
};

} // namespace corvane::testing
