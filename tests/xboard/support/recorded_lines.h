// A line sink that keeps the engine's lines and lets a test wait, with a bound, for one that
// matches; the engine writes from its search thread, so everything is locked.
#pragma once

#include "xboard/line_sink.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace corvane::xboard::testing {

class RecordedLines : public LineSink {
public:
    void writeLine(std::string_view line) override
    {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
        written_.notify_all();
    }

    std::vector<std::string> lines() const
    {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

    std::size_t count() const
    {
        const std::lock_guard lock(mutex_);
        return lines_.size();
    }

    // The first line from index `from` on that matches, waiting at most `bound` for it.
    std::optional<std::string> waitFor(const std::function<bool(const std::string&)>& match,
        std::size_t from = 0, std::chrono::milliseconds bound = std::chrono::seconds(20))
    {
        std::unique_lock lock(mutex_);
        std::optional<std::string> found;
        written_.wait_for(lock, bound, [&] {
            for (std::size_t i = from; i < lines_.size(); ++i) {
                if (match(lines_[i])) {
                    found = lines_[i];
                    return true;
                }
            }
            return false;
        });
        return found;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable written_;
    std::vector<std::string> lines_;
};

} // namespace corvane::xboard::testing
