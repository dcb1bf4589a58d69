/*
 * Builds the videos from feed records and keeps each thumbnail's fetch state. A
 * startThumbnailFetch() that returns true is to be followed by thumbnailFetchEnded(), or the
 * status stays Downloading and blocks further fetches.
 */
#include "seeks/video_info.h"

#include "seeks/site_link.h"

namespace corvane::seeks {

namespace {

    // A missing key gives an empty string, so an incomplete record still becomes a video.
    std::string valueOf(const FeedRecord& record, const char* key)
    {
        const auto found = record.find(key);
        return found == record.end() ? std::string() : found->second;
    }

} // namespace

std::vector<VideoInfo> videosFromRecords(const std::vector<FeedRecord>& records)
{
    std::vector<VideoInfo> videos;
    videos.reserve(records.size());
    for (const FeedRecord& record : records) {
        VideoInfo video;
        video.title = valueOf(record, "title");
        video.description = valueOf(record, "description");
        video.videoLinkFull = valueOf(record, "link:full");
        video.videoLinkPreview = valueOf(record, "link:preview");
        video.imageLink = valueOf(record, "img");
        videos.push_back(std::move(video));
    }
    return videos;
}

// The reference points into the video passed in and is valid only as long as that is.
const std::string& playLink(const VideoInfo& video, bool guest)
{
    return guest ? video.videoLinkPreview : video.videoLinkFull;
}

bool startThumbnailFetch(VideoInfo& video, std::string_view siteHost)
{
    if (video.status != ThumbnailStatus::NotDownloaded
        || video.thumbnailAttempts >= kMaxThumbnailAttempts
        || !isSecureSiteLink(video.imageLink, siteHost))
        return false;
    video.status = ThumbnailStatus::Downloading;
    // Counted at the start, so failures use up attempts: after three the status is NotDownloaded
    // again, but 3 >= 3 refuses a fourth.
    ++video.thumbnailAttempts;
    return true;
}

void thumbnailFetchEnded(VideoInfo& video, bool arrived)
{
    video.status = arrived ? ThumbnailStatus::Downloaded : ThumbnailStatus::NotDownloaded;
}

} // namespace corvane::seeks
