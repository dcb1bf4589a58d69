/*
 * Turns one fetch into a list of videos in steps: the fetch callback, a background task that
 * parses the body, and a main-thread task that calls done. A failed fetch ends at the first step
 * with an empty list and NotRead. The later tasks hold only a weak pointer to alive_, which
 * expires with the loader.
 */
#include "seeks/video_feed_loader.h"

#include "platform/system_log.h"
#include "seeks/feed_reader.h"
#include "seeks/site_link.h"

namespace corvane::seeks {

std::string videoFeedAddress(std::string_view siteHost)
{
    return siteAddress(siteHost, "/videos/feed");
}

VideoFeedLoader::VideoFeedLoader(Fetcher& fetcher, platform::Dispatcher& dispatcher)
    : fetcher_(fetcher)
    , dispatcher_(dispatcher)
{
}

VideoFeedLoader::~VideoFeedLoader()
{
    // The pending callback captures this, so a request still running is cancelled before the
    // members go.
    if (fetching_)
        fetcher_.cancel(request_);
}

void VideoFeedLoader::load(std::string_view siteHost, Done done)
{
    const std::string address = videoFeedAddress(siteHost);
    // Set before fetch(), so a callback that runs inside that call can clear it without being
    // overwritten.
    fetching_ = true;
    request_ = fetcher_.fetch(
        { address, kFeedLimits, {} }, [this, done = std::move(done)](FetchResult result) mutable {
            fetching_ = false;
            if (result.error != FetchError::None) {
                platform::systemLog("video feed: not read");
                done({}, FeedOutcome::NotRead);
                return;
            }
            std::weak_ptr<bool> alive = alive_;
            platform::Dispatcher& dispatcher = dispatcher_;
            // Captures the dispatcher itself and not this, since the loader may be destroyed while
            // the feed is parsed.
            dispatcher.postToBackground([&dispatcher, alive, body = std::move(result.body),
                                            done = std::move(done)]() mutable {
                FeedParse parse = readFeed(body);
                auto videos = videosFromRecords(parse.records);
                // A feed that breaks off still delivers the records read so far.
                const FeedOutcome outcome
                    = parse.complete ? FeedOutcome::Read : FeedOutcome::ReadInPart;
                dispatcher.postToMain(
                    [alive, videos = std::move(videos), outcome, done = std::move(done)]() mutable {
                        if (alive.expired())
                            return;
                        platform::systemLog("video feed: " + std::to_string(videos.size())
                            + (outcome == FeedOutcome::Read ? " videos" : " videos, feed cut off"));
                        done(std::move(videos), outcome);
                    });
            });
        });
}

} // namespace corvane::seeks
