/*
 * Wraps a network fetcher so that it serves only secure links of one site, within a time and a
 * size limit. Each accepted request has an entry holding its callback, network id and timer; an
 * answer or a timeout ends in the same place, which removes the entry and then reports.
 */
#include "seeks/feed_fetcher.h"

#include "seeks/site_link.h"

namespace corvane::seeks {

SiteFetcher::SiteFetcher(Fetcher& network, std::string siteHost, TimerFactory makeTimer)
    : network_(network)
    , siteHost_(std::move(siteHost))
    , makeTimer_(std::move(makeTimer))
{
}

SiteFetcher::~SiteFetcher()
{
    // The network's callbacks hold a pointer to this object, so open requests are cancelled before
    // it goes.
    for (auto& [id, pending] : pending_)
        network_.cancel(pending.networkId);
}

Fetcher::Id SiteFetcher::fetch(const FetchRequest& request, FetchDone done)
{
    const Id id = nextId_++;
    if (!isSecureSiteLink(request.url, siteHost_)) {
        // The refusal is reported before the caller has received the id.
        done({ FetchError::Refused, {} });
        return id;
    }
    // The entry must exist before the network is asked, as an immediate answer looks it up.
    pending_[id] = Pending { std::move(done), request.limits.maxBytes, 0, nullptr };
    FetchRequest guarded { request.url, request.limits,
        [site = siteHost_](std::string_view url) { return isSecureSiteLink(url, site); } };
    const Id networkId = network_.fetch(
        guarded, [this, id](FetchResult result) { finish(id, std::move(result)); });
    // The network may have answered at once.
    const auto found = pending_.find(id);
    if (found == pending_.end())
        return id;
    found->second.networkId = networkId;
    if (idleTimers_.empty()) {
        found->second.timer = makeTimer_();
    } else {
        found->second.timer = std::move(idleTimers_.back());
        idleTimers_.pop_back();
    }
    // Whichever of answer and timeout comes second finds no entry and does nothing.
    found->second.timer->startOnce(request.limits.timeout, [this, id] {
        const auto late = pending_.find(id);
        if (late != pending_.end())
            network_.cancel(late->second.networkId);
        finish(id, { FetchError::TimedOut, {} });
    });
    return id;
}

void SiteFetcher::cancel(Id id)
{
    const auto found = pending_.find(id);
    if (found == pending_.end())
        return;
    network_.cancel(found->second.networkId);
    // The callback is dropped with the entry, not called.
    retire(found);
}

// The timer may be the one calling, so it is only stopped here and kept for a later fetch.
void SiteFetcher::retire(std::map<Id, Pending>::iterator pending)
{
    if (pending->second.timer) {
        pending->second.timer->stop();
        idleTimers_.push_back(std::move(pending->second.timer));
    }
    pending_.erase(pending);
}

void SiteFetcher::finish(Id id, FetchResult result)
{
    const auto found = pending_.find(id);
    if (found == pending_.end())
        return;
    // The callback and limit are taken out first because retiring erases the entry.
    FetchDone done = std::move(found->second.done);
    const std::size_t maxBytes = found->second.maxBytes;
    retire(found);
    // A body of exactly the limit still passes.
    if (result.error == FetchError::None && result.body.size() > maxBytes)
        result = { FetchError::TooLarge, {} };
    done(std::move(result));
}

} // namespace corvane::seeks
