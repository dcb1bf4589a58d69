// The timer interface over a QTimer owned by the main thread's event loop.
#pragma once

#include "platform/timer.h"

#include <QTimer>

namespace corvane::platform::qt {

class QtTimer : public Timer {
public:
    QtTimer();

    void startRepeating(std::chrono::milliseconds interval, std::function<void()> tick) override;
    void startOnce(std::chrono::milliseconds delay, std::function<void()> work) override;
    void stop() override;
    bool isActive() const override { return timer_.isActive(); }

private:
    void start(std::chrono::milliseconds interval, bool once, std::function<void()> work);

    QTimer timer_;
    std::function<void()> work_;
};

} // namespace corvane::platform::qt
