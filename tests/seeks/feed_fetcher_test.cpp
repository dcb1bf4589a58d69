/*
 * Drives SiteFetcher against a fake network and fake timers, so address rules, size caps, timeouts
 * and cancellation are checked without real traffic or waiting. A request goes in through fetch;
 * it is either refused on the spot or passed to the network, and its single result arrives through
 * the callback. The tests then play the outside world by answering, firing a timer or cancelling.
 * Timers come from a factory given to the fetcher, which lets a test count how many were made.
 */
#include "seeks/feed_fetcher.h"

#include "seeks/support/fetch_fakes.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    using testing::FakeFetcher;
    using testing::FakeTimer;

    // Member order matters. network and timers stand before site, so they exist before the fetcher
    // and outlive it; a fetcher that goes away still calls cancel on the network.
    struct Fixture {
        FakeFetcher network;
        // Borrowed pointers: the fetcher owns the timers, so these may be used only while site
        // lives.
        std::vector<FakeTimer*> timers;
        SiteFetcher site { network, "www.daz.example", [this] {
                              auto timer = std::make_unique<FakeTimer>();
                              timers.push_back(timer.get());
                              return timer;
                          } };
        // Destroyed before site, so the fetcher must not call back while it is being destroyed
        // with a fetch still open.
        std::vector<FetchResult> results;

        Fetcher::Id fetch(
            const std::string& url, FetchLimits limits = { std::chrono::seconds(5), 10 })
        {
            return site.fetch({ url, limits, {} },
                [this](FetchResult result) { results.push_back(std::move(result)); });
        }
    };

    TEST(SiteFetcher, OnlyHttpsAddressesOnTheSiteReachTheNetwork)
    {
        struct Case {
            const char* name;
            const char* url;
            bool fetched;
        };
        const Case cases[] = {
            { "the site", "https://www.daz.example/videos/feed", true },
            { "a host under the site", "https://media.www.daz.example/t.jpg", true },
            { "plain http", "http://www.daz.example/videos/feed", false },
            { "another host", "https://evil.test/videos/feed", false },
            { "a lookalike host", "https://www.daz.example.evil.test/x", false },
            { "a file", "file:///etc/passwd", false },
        };
        for (const Case& c : cases) {
            Fixture f;
            f.fetch(c.url);
            EXPECT_EQ(f.network.urls.size(), c.fetched ? 1u : 0u) << c.name;
            // A refusal is reported before fetch returns; nothing is answered or fired here, yet
            // the result is already present.
            if (!c.fetched) {
                ASSERT_EQ(f.results.size(), 1u) << c.name;
                EXPECT_EQ(f.results[0].error, FetchError::Refused) << c.name;
            }
        }
    }

    TEST(SiteFetcher, RedirectsFollowTheSameRule)
    {
        Fixture f;
        f.fetch("https://www.daz.example/videos/feed");
        // The site rule travels with the request as a predicate, because redirects are met by the
        // network layer after the first address has been checked.
        const auto& allow = f.network.lastRequest().allowRedirect;
        ASSERT_TRUE(allow);
        EXPECT_TRUE(allow("https://cdn.www.daz.example/feed"));
        EXPECT_FALSE(allow("http://www.daz.example/feed"));
        EXPECT_FALSE(allow("https://evil.test/feed"));
    }

    TEST(SiteFetcher, ABodyOverTheCapIsRefused)
    {
        Fixture f;
        f.fetch("https://www.daz.example/a", { std::chrono::seconds(5), 4 });
        f.fetch("https://www.daz.example/b", { std::chrono::seconds(5), 4 });
        EXPECT_EQ(f.network.lastRequest().limits.maxBytes, 4u);
        // The cap is inclusive: with 4 bytes allowed, the 5-byte body fails and the 4-byte body
        // passes whole. The fetcher checks the size itself, even though the network was told the
        // limit too.
        f.network.answer({ FetchError::None, "12345" });
        f.network.answer({ FetchError::None, "1234" });
        ASSERT_EQ(f.results.size(), 2u);
        EXPECT_EQ(f.results[0].error, FetchError::TooLarge);
        EXPECT_EQ(f.results[0].body, "");
        EXPECT_EQ(f.results[1].error, FetchError::None);
        EXPECT_EQ(f.results[1].body, "1234");
    }

    TEST(SiteFetcher, AnAnswerThatDoesNotComeInTimeIsGivenUp)
    {
        Fixture f;
        f.fetch("https://www.daz.example/videos/feed", { std::chrono::seconds(7), 10 });
        ASSERT_EQ(f.timers.size(), 1u);
        EXPECT_EQ(f.timers[0]->delay(), std::chrono::seconds(7));
        // Firing stands in for seven seconds passing. The caller gets TimedOut and the network
        // request is cancelled, so no late answer can follow.
        f.timers[0]->fire();
        ASSERT_EQ(f.results.size(), 1u);
        EXPECT_EQ(f.results[0].error, FetchError::TimedOut);
        EXPECT_EQ(f.network.cancelled.size(), 1u);
        EXPECT_TRUE(f.network.open.empty());

        // The next fetch reuses the stopped timer; an answer in time stops it.
        f.fetch("https://www.daz.example/videos/feed");
        EXPECT_EQ(f.timers.size(), 1u);
        f.network.answer({ FetchError::None, "ok" });
        EXPECT_FALSE(f.timers[0]->isActive());
        EXPECT_EQ(f.results.back().body, "ok");
    }

    TEST(SiteFetcher, AnswersAtOnceAndCancellation)
    {
        Fixture f;
        // The fake now answers from inside its own fetch call, so the result is delivered before a
        // timer is ever needed and the factory is not called.
        f.network.answerAtOnce = FetchResult { FetchError::Failed, {} };
        f.fetch("https://www.daz.example/x");
        ASSERT_EQ(f.results.size(), 1u);
        EXPECT_EQ(f.results[0].error, FetchError::Failed);
        EXPECT_TRUE(f.timers.empty());

        f.network.answerAtOnce.reset();
        const auto id = f.fetch("https://www.daz.example/y");
        f.site.cancel(id);
        EXPECT_TRUE(f.network.open.empty());
        EXPECT_EQ(f.results.size(), 1u) << "a cancelled fetch does not answer";
    }

    TEST(SiteFetcher, GoingAwayCancelsWhatIsOpen)
    {
        FakeFetcher network;
        {
            SiteFetcher site(
                network, "www.daz.example", [] { return std::make_unique<FakeTimer>(); });
            // The callback fails the test if it runs at all: leaving the scope must cancel the
            // open request silently.
            site.fetch({ "https://www.daz.example/x", kThumbnailLimits, {} },
                [](FetchResult) { ADD_FAILURE() << "no answer after the fetcher is gone"; });
        }
        EXPECT_EQ(network.cancelled.size(), 1u);
    }

} // namespace
} // namespace corvane::seeks
