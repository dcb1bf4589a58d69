/*
 * Keeps one callback and one QTimer, connected at construction; either kind of start replaces the
 * callback and restarts the wait.
 */
#include "platform/qt/qt_timer.h"

namespace corvane::platform::qt {

QtTimer::QtTimer()
{
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Copied first: the work may restart or stop this timer, replacing work_.
        const auto work = work_;
        // Calling an empty std::function would throw.
        if (work)
            work();
    });
}

void QtTimer::startRepeating(std::chrono::milliseconds interval, std::function<void()> tick)
{
    start(interval, false, std::move(tick));
}

void QtTimer::startOnce(std::chrono::milliseconds delay, std::function<void()> work)
{
    start(delay, true, std::move(work));
}

void QtTimer::stop()
{
    timer_.stop();
    // Lets go of the callback's captures; a call already running keeps its copy.
    work_ = nullptr;
}

void QtTimer::start(std::chrono::milliseconds interval, bool once, std::function<void()> work)
{
    timer_.stop();
    work_ = std::move(work);
    // Set at each start, as QTimer remembers it: repeating after startOnce would otherwise fire
    // once.
    timer_.setSingleShot(once);
    timer_.start(interval);
}

} // namespace corvane::platform::qt
