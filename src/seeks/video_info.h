// One video of the site's feed as the video list shows it, and the state of its thumbnail. The
// thumbnail moves from NotDownloaded to Downloading when its fetch starts and to Downloaded when
// it arrived; a failed fetch goes back to NotDownloaded, so the row tries again when it is next
// drawn, up to a few attempts per screen.
#pragma once

#include "seeks/feed_reader.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::seeks {

enum class ThumbnailStatus { NotDownloaded, Downloading, Downloaded };

struct VideoInfo {
    std::string title;
    std::string description;
    std::string videoLinkFull;
    std::string videoLinkPreview;
    // The thumbnail's address, also its key in the thumbnail cache.
    std::string imageLink;
    ThumbnailStatus status = ThumbnailStatus::NotDownloaded;
    int thumbnailAttempts = 0;

    friend bool operator==(const VideoInfo&, const VideoInfo&) = default;
};

inline constexpr int kMaxThumbnailAttempts = 3;

// One video per record, in feed order.
std::vector<VideoInfo> videosFromRecords(const std::vector<FeedRecord>& records);

// Members are played the full video, guests the preview.
const std::string& playLink(const VideoInfo& video, bool guest);

// True when the thumbnail should be fetched now: not fetched or fetching, attempts left, and an
// https address on the site. Marks the fetch as started.
bool startThumbnailFetch(VideoInfo& video, std::string_view siteHost);
void thumbnailFetchEnded(VideoInfo& video, bool arrived);

} // namespace corvane::seeks
