#include "offline/computer_move.h"

#include "offline/offline_game.h"

namespace corvane::offline {

ComputerMove::ComputerMove(platform::Dispatcher& dispatcher, std::shared_ptr<EngineEntry> engine)
    : dispatcher_(dispatcher)
    , engine_(std::move(engine))
    , ticket_(std::make_shared<std::atomic<std::uint64_t>>(0))
{
}

ComputerMove::~ComputerMove()
{
    stop();
}

void ComputerMove::start(const OfflineGame& game, Done done)
{
    stop();
    const std::uint64_t ticket = ++*ticket_;
    const quorix::SearchTicket search = engine_->reserveMove();
    search_ = search;
    running_ = true;
    auto copy = std::make_shared<OfflineGame>(game);
    const int level = game.maxDepth;
    // The background part touches only what it shares by pointer and the dispatcher (which
    // lives as long as the program); `this` is used on the main queue once the ticket proves
    // this object has not been stopped, and so not destroyed, since.
    platform::Dispatcher& dispatcher = dispatcher_;
    dispatcher.postToBackground([this, &dispatcher, engine = engine_, tickets = ticket_, ticket,
                                    search, copy, level, done = std::move(done)]() mutable {
        EngineReply reply = engine->computeMove(*copy, level, search);
        if (tickets->load() != ticket)
            return;
        dispatcher.postToMain(
            [this, tickets, ticket, reply = std::move(reply), done = std::move(done)] {
                // Checked again here: a stop may have come while the reply was on its way.
                if (tickets->load() != ticket)
                    return;
                running_ = false;
                done(reply);
            });
    });
}

void ComputerMove::stop()
{
    ++*ticket_;
    if (running_)
        engine_->stop(search_);
    running_ = false;
}

} // namespace corvane::offline
