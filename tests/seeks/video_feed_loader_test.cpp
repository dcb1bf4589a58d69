/*
 * Follows a video feed from request to callback, and a thumbnail through its permitted fetch
 * attempts. The loader sends its request at once, a good answer queues a background read, and the
 * result comes back through the dispatcher's main-thread work. Each step is run by hand, so the
 * tests can look at the state in between or destroy the loader there. The thumbnail rules are
 * plain functions on a VideoInfo and need no fakes.
 */
#include "seeks/video_feed_loader.h"

#include "seeks/support/fetch_fakes.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    using testing::FakeDispatcher;
    using testing::FakeFetcher;

    // The second item has a title alone, to show that missing links give empty strings and do not
    // drop the video.
    constexpr const char* feed = "<rss><channel><item><title>One</title>"
                                 "<link:full>https://www.daz.example/f/1</link:full>"
                                 "<link:preview>https://www.daz.example/p/1</link:preview>"
                                 "<img>https://www.daz.example/t/1.jpg</img></item>"
                                 "<item><title>Two</title></item></channel></rss>";

    // An empty outcome means that the callback has not run, which differs from every FeedOutcome,
    // including NotRead.
    struct Loaded {
        std::vector<VideoInfo> videos;
        std::optional<FeedOutcome> outcome;
    };

    TEST(VideoFeedLoader, VideosReachTheMainThreadAfterTheBackgroundRead)
    {
        FakeFetcher network;
        FakeDispatcher dispatcher;
        VideoFeedLoader loader(network, dispatcher);
        Loaded loaded;
        loader.load("www.daz.example", [&](std::vector<VideoInfo> videos, FeedOutcome outcome) {
            loaded = { std::move(videos), outcome };
        });
        ASSERT_EQ(
            network.urls, (std::vector<std::string> { "https://www.daz.example/videos/feed" }));
        // The size limit travels with the request, so an oversized feed can be stopped while it is
        // fetched.
        EXPECT_EQ(network.lastRequest().limits.maxBytes, kFeedLimits.maxBytes);
        network.answer({ FetchError::None, feed });
        EXPECT_EQ(dispatcher.background.size(), 1u) << "read off the main thread";
        // The answer has arrived but nothing is parsed yet, so the callback must still be waiting.
        EXPECT_FALSE(loaded.outcome);
        dispatcher.runAll();

        EXPECT_EQ(loaded.outcome, FeedOutcome::Read);
        ASSERT_EQ(loaded.videos.size(), 2u);
        VideoInfo one;
        one.title = "One";
        one.videoLinkFull = "https://www.daz.example/f/1";
        one.videoLinkPreview = "https://www.daz.example/p/1";
        one.imageLink = "https://www.daz.example/t/1.jpg";
        EXPECT_EQ(loaded.videos[0], one);
        EXPECT_EQ(loaded.videos[1].imageLink, "") << "no img, no thumbnail";
    }

    TEST(VideoFeedLoader, FailuresAndALoaderThatIsGone)
    {
        FakeFetcher network;
        FakeDispatcher dispatcher;
        Loaded loaded;
        {
            VideoFeedLoader loader(network, dispatcher);
            loader.load("www.daz.example", [&](std::vector<VideoInfo> videos, FeedOutcome outcome) {
                loaded = { std::move(videos), outcome };
            });
            network.answer({ FetchError::TimedOut, {} });
            // With no body to parse, a failed fetch is reported straight from answer; no
            // dispatcher run is needed.
            EXPECT_EQ(loaded.outcome, FeedOutcome::NotRead);

            // Without this reset the NotRead from the first load would remain and hide whether the
            // second callback ran.
            loaded = {};
            loader.load("www.daz.example",
                [&](std::vector<VideoInfo>, FeedOutcome outcome) { loaded.outcome = outcome; });
            // The read is queued here, and the loader is destroyed at the closing brace before it
            // runs. The callback must then stay silent.
            network.answer({ FetchError::None, "<rss><item><title>cut" });
        }
        dispatcher.runAll();
        EXPECT_FALSE(loaded.outcome) << "the screen closed before the read finished";

        VideoFeedLoader loader(network, dispatcher);
        loader.load("www.daz.example",
            [&](std::vector<VideoInfo>, FeedOutcome outcome) { loaded.outcome = outcome; });
        // The same cut feed with a living loader does report, as ReadInPart: broken XML is told
        // apart from a fetch that failed.
        network.answer({ FetchError::None, "<rss><item><title>cut" });
        dispatcher.runAll();
        EXPECT_EQ(loaded.outcome, FeedOutcome::ReadInPart);
    }

    TEST(VideoInfo, PlayLinkAndThumbnailFetches)
    {
        VideoInfo video;
        video.videoLinkFull = "full";
        video.videoLinkPreview = "preview";
        EXPECT_EQ(playLink(video, false), "full");
        EXPECT_EQ(playLink(video, true), "preview");

        video.imageLink = "https://media.www.daz.example/t.jpg";
        // Each pass starts one fetch, is refused a second while the first runs, and then fails.
        // The refused call must not count as an attempt, or the attempts would run out before the
        // loop ends.
        for (int attempt = 1; attempt <= kMaxThumbnailAttempts; ++attempt) {
            ASSERT_TRUE(startThumbnailFetch(video, "www.daz.example")) << attempt;
            EXPECT_EQ(video.status, ThumbnailStatus::Downloading);
            EXPECT_FALSE(startThumbnailFetch(video, "www.daz.example")) << "one fetch at a time";
            thumbnailFetchEnded(video, false);
            EXPECT_EQ(video.status, ThumbnailStatus::NotDownloaded) << "can be tried again";
        }
        EXPECT_FALSE(startThumbnailFetch(video, "www.daz.example")) << "attempts used up";

        VideoInfo other;
        other.imageLink = "https://media.www.daz.example/t.jpg";
        ASSERT_TRUE(startThumbnailFetch(other, "www.daz.example"));
        // Success ends the matter for good: this video has used one attempt, yet a new fetch is
        // refused.
        thumbnailFetchEnded(other, true);
        EXPECT_FALSE(startThumbnailFetch(other, "www.daz.example")) << "arrived";

        // The four links fail for different reasons: no link, http in place of https, a foreign
        // host, and a local file.
        for (const char* link : { "", "http://www.daz.example/t.jpg", "https://evil.test/t.jpg",
                 "file:///etc/passwd" }) {
            VideoInfo refused;
            refused.imageLink = link;
            EXPECT_FALSE(startThumbnailFetch(refused, "www.daz.example")) << link;
        }
    }

} // namespace
} // namespace corvane::seeks
