// Fetching from the site's web server: the feed and the thumbnails. `Fetcher` is what the
// network layer offers (the desktop's is over QNetworkAccessManager); `SiteFetcher` puts the
// site's rules over it: only https addresses on the site, redirects only to such addresses, a
// body no larger than the cap and an answer within the time-out, or the fetch fails.
#pragma once

#include "platform/timer.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::seeks {

struct FetchLimits {
    std::chrono::milliseconds timeout;
    std::size_t maxBytes;
};

inline constexpr FetchLimits kFeedLimits { std::chrono::seconds(20), 2 * 1024 * 1024 };
inline constexpr FetchLimits kThumbnailLimits { std::chrono::seconds(15), 512 * 1024 };

enum class FetchError { None, Refused, Failed, TimedOut, TooLarge };

struct FetchResult {
    FetchError error = FetchError::None;
    std::string body;
};

using FetchDone = std::function<void(FetchResult)>;

struct FetchRequest {
    std::string url;
    FetchLimits limits;
    // Asked before a redirect is followed; false ends the fetch as Refused.
    std::function<bool(std::string_view url)> allowRedirect;
};

class Fetcher {
public:
    using Id = std::uint64_t;
    virtual ~Fetcher() = default;
    // `done` runs once on the main thread, possibly before fetch() returns, and never after
    // cancel() or after the fetcher is gone.
    virtual Id fetch(const FetchRequest& request, FetchDone done) = 0;
    virtual void cancel(Id id) = 0;
};

using TimerFactory = std::function<std::unique_ptr<platform::Timer>()>;

class SiteFetcher : public Fetcher {
public:
    SiteFetcher(Fetcher& network, std::string siteHost, TimerFactory makeTimer);
    ~SiteFetcher() override;
    SiteFetcher(const SiteFetcher&) = delete;
    SiteFetcher& operator=(const SiteFetcher&) = delete;

    // The request's own redirect rule is replaced by the site's.
    Id fetch(const FetchRequest& request, FetchDone done) override;
    void cancel(Id id) override;

private:
    struct Pending {
        FetchDone done;
        std::size_t maxBytes = 0;
        Id networkId = 0;
        std::unique_ptr<platform::Timer> timer;
    };
    void retire(std::map<Id, Pending>::iterator pending);
    void finish(Id id, FetchResult result);

    Fetcher& network_;
    std::string siteHost_;
    TimerFactory makeTimer_;
    std::map<Id, Pending> pending_;
    std::vector<std::unique_ptr<platform::Timer>> idleTimers_;
    Id nextId_ = 1;
};

} // namespace corvane::seeks
