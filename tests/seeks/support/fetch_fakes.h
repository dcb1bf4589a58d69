// Stand-ins for the network, timers and queues behind the video list, for tests: the fetcher
// keeps every request and answers when told, the timer fires when told, and the dispatcher runs
// posted work only when asked.
#pragma once

#include "platform/dispatch.h"
#include "platform/timer.h"
#include "seeks/feed_fetcher.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace corvane::seeks::testing {

class FakeTimer : public platform::Timer {
public:
    void startRepeating(std::chrono::milliseconds, std::function<void()>) override { }
    void startOnce(std::chrono::milliseconds delay, std::function<void()> work) override
    {
        delay_ = delay;
        work_ = std::move(work);
    }
    void stop() override { work_ = nullptr; }
    bool isActive() const override { return work_ != nullptr; }
    void fire()
    {
        auto work = work_;
        work_ = nullptr;
        if (work)
            work();
    }
    std::chrono::milliseconds delay() const { return delay_; }

private:
    std::function<void()> work_;
    std::chrono::milliseconds delay_ {};
};

class FakeFetcher : public Fetcher {
public:
    struct Request {
        FetchRequest request;
        FetchDone done;
    };
    std::map<Id, Request> open;
    std::vector<std::string> urls;
    std::vector<Id> cancelled;
    // When set, every fetch is answered at once with this.
    std::optional<FetchResult> answerAtOnce;

    Id fetch(const FetchRequest& request, FetchDone done) override
    {
        const Id id = next_++;
        urls.push_back(request.url);
        if (answerAtOnce) {
            done(*answerAtOnce);
            return id;
        }
        open[id] = { request, std::move(done) };
        return id;
    }
    void cancel(Id id) override
    {
        cancelled.push_back(id);
        open.erase(id);
    }
    // Answers the oldest open request.
    void answer(FetchResult result)
    {
        if (open.empty())
            return;
        auto request = std::move(open.begin()->second);
        open.erase(open.begin());
        request.done(std::move(result));
    }
    const FetchRequest& lastRequest() const { return open.rbegin()->second.request; }

private:
    Id next_ = 1;
};

class FakeDispatcher : public platform::Dispatcher {
public:
    std::vector<std::function<void()>> background;
    std::vector<std::function<void()>> main;
    void postToMain(std::function<void()> work) override { main.push_back(std::move(work)); }
    void postToBackground(std::function<void()> work) override
    {
        background.push_back(std::move(work));
    }
    // Runs queued work, background first, until both queues are empty.
    void runAll()
    {
        while (!background.empty() || !main.empty()) {
            auto bg = std::move(background);
            background.clear();
            for (auto& work : bg)
                work();
            auto fg = std::move(main);
            main.clear();
            for (auto& work : fg)
                work();
        }
    }
};

} // namespace corvane::seeks::testing
