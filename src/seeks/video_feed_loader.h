// Loads the site's video feed for one video list screen: fetches "https://SITE/videos/feed",
// reads it on a background queue and hands the videos to the main thread, which alone changes
// the list. Results that arrive after the loader is gone are dropped.
#pragma once

#include "platform/dispatch.h"
#include "seeks/feed_fetcher.h"
#include "seeks/video_info.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::seeks {

enum class FeedOutcome { Read, ReadInPart, NotRead };

std::string videoFeedAddress(std::string_view siteHost);

class VideoFeedLoader {
public:
    using Done = std::function<void(std::vector<VideoInfo> videos, FeedOutcome outcome)>;

    VideoFeedLoader(Fetcher& fetcher, platform::Dispatcher& dispatcher);
    ~VideoFeedLoader();
    VideoFeedLoader(const VideoFeedLoader&) = delete;
    VideoFeedLoader& operator=(const VideoFeedLoader&) = delete;

    // `done` runs once, on the main thread.
    void load(std::string_view siteHost, Done done);

private:
    Fetcher& fetcher_;
    platform::Dispatcher& dispatcher_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Fetcher::Id request_ = 0;
    bool fetching_ = false;
};

} // namespace corvane::seeks
