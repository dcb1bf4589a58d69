// The number of one search, taken before it runs, so that a stop can be addressed to it: the stop
// ends that search whether it is still waiting (queued behind another, or not yet begun), running
// or over, and leaves every later search alone. A stop also reaches the searches numbered before
// its own, which by then can only be stale.
#pragma once

#include <atomic>
#include <cstdint>

namespace corvane::quorix {

struct SearchTicket {
    std::uint64_t number = 0; // 0: none taken
};

// Hands out tickets and remembers the highest one stopped; any thread.
class SearchTickets {
public:
    SearchTicket next() { return { issued_.fetch_add(1, std::memory_order_relaxed) + 1 }; }
    void stop(SearchTicket ticket)
    {
        std::uint64_t seen = stoppedThrough_.load(std::memory_order_relaxed);
        while (seen < ticket.number
            && !stoppedThrough_.compare_exchange_weak(
                seen, ticket.number, std::memory_order_release, std::memory_order_relaxed)) { }
    }
    // Every ticket handed out so far.
    void stopAll() { stop({ issued_.load(std::memory_order_relaxed) }); }
    bool stopped(SearchTicket ticket) const
    {
        return ticket.number != 0
            && ticket.number <= stoppedThrough_.load(std::memory_order_acquire);
    }

private:
    std::atomic<std::uint64_t> issued_ { 0 };
    std::atomic<std::uint64_t> stoppedThrough_ { 0 };
};

} // namespace corvane::quorix
