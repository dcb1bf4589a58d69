// Runs the computer's move in the background without sharing the game: the search works on a
// copy of the game taken on the main thread, and its reply comes back to the main queue, where
// it is handed over only if this is still the move that was asked for (no stop and no new
// request since) and the game is still at the generation the copy was taken from. Stopping asks
// the engine to finish early, or not to start at all when the search is still queued, and
// discards whatever it answers.
#pragma once

#include "offline/engine_entry.h"

#include "platform/dispatch.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace corvane::offline {

class ComputerMove {
public:
    using Done = std::function<void(const EngineReply& reply)>;

    ComputerMove(platform::Dispatcher& dispatcher, std::shared_ptr<EngineEntry> engine);
    ~ComputerMove();

    // Starts the reply for `game` at its level; `done` runs on the main queue with the reply.
    void start(const OfflineGame& game, Done done);
    // Stops the running search and forgets its reply.
    void stop();
    // A search was started and its reply has not been handed over or discarded yet.
    bool running() const { return running_; }

private:
    platform::Dispatcher& dispatcher_;
    std::shared_ptr<EngineEntry> engine_;
    // Shared with the background work, which may outlive this object.
    std::shared_ptr<std::atomic<std::uint64_t>> ticket_;
    // The engine's number of the search started last, which a stop is addressed to.
    quorix::SearchTicket search_;
    bool running_ = false;
};

} // namespace corvane::offline
