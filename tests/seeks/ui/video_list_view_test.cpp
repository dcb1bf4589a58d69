/*
 * Drives the video list screen from feed request to playback and thumbnails, with fakes in place
 * of the network, the threads and the player. A request made by the view waits until a test
 * answers it, and the work this queues waits in turn until the dispatcher is run. Thumbnails need
 * one more step, since a row asks for its picture while it is being drawn. The cache and the list
 * of played links belong to the fixture, so two screens opened in one test share them.
 */
#include "seeks/ui/video_list_view.h"

#include "seeks/support/fetch_fakes.h"
#include "seeks/ui/lobby_row_list.h"
#include "seeks/ui/support/panel_test_support.h"
#include "seeks/ui/video_list_model.h"
#include "seeks/ui/video_thumbnail_cache.h"

#include <QBuffer>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::seeks::ui {
namespace {

    using seeks::testing::FakeDispatcher;
    using seeks::testing::FakeFetcher;
    using seeks::testing::FakeTimer;

    // The first item has https links, with its image on a subdomain of the site. The second has a
    // plain title but links with the schemes javascript, file and http, so tests can tell a row
    // that is listed from one that can be played.
    constexpr const char* feed
        = "<rss><channel><title>Videos</title>"
          "<item><title>Rook endings</title>"
          "<link:full>https://www.daz.example/full/1.mp4</link:full>"
          "<link:preview>https://www.daz.example/preview/1.mp4</link:preview>"
          "<img>https://media.www.daz.example/t/1.png</img></item>"
          "<item><title>Hostile</title><link:full>javascript:alert(1)</link:full>"
          "<link:preview>file:///etc/passwd</link:preview>"
          "<img>http://www.daz.example/t/2.png</img></item>"
          "</channel></rss>";

    // Encodes a real picture, because the view has to decode the bytes before it caches them. The
    // opaque fill matters to showsThumbnail, which looks at the alpha of the centre pixel.
    std::string pngBytes()
    {
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes.toStdString();
    }

    // A row without its thumbnail shows a transparent space of the same size.
    bool showsThumbnail(const VideoListView& view, int row)
    {
        const QVariant icon = view.videos().data(view.videos().index(row), Qt::DecorationRole);
        const QImage image = icon.value<QPixmap>().toImage();
        // The null check must come first: a null image has no centre pixel to read.
        return !image.isNull() && image.pixelColor(image.rect().center()).alpha() > 0;
    }

    // The views hold callbacks into this object, so they must be gone before the fixture is; views
    // kept as locals of a test body meet this.
    struct VideoListViewTest : ::testing::Test {
        std::unique_ptr<VideoListView> open(bool guest)
        {
            // Nothing is played for real: that would reach out to the site.
            const VideoListServices services { "www.daz.example", network, dispatcher,
                [] { return std::make_unique<FakeTimer>(); }, cache,
                [this](const std::string& link) { played.push_back(link); } };
            auto view = std::make_unique<VideoListView>(services, guest);
            // The size gives rows an area to be drawn in. A row outside the viewport is not
            // painted and so would not ask for its thumbnail.
            view->resize(500, 400);
            view->setOnClose([this] { ++closes; });
            view->show();
            return view;
        }

        // Answers the feed request and lets the background read and the main thread finish.
        void answerFeed(const char* body)
        {
            network.answer({ FetchError::None, body });
            // Answering only hands over the body; the rows appear once the queued read and its
            // delivery have run.
            dispatcher.runAll();
        }

        // Lays out and draws the list, as showing it does, so rows ask for their thumbnails.
        void draw(VideoListView& view)
        {
            QCoreApplication::processEvents();
            // Grabbing renders the viewport on the spot, so no test has to wait for a paint event.
            view.tableView()->viewport()->grab();
        }

        FakeFetcher network;
        FakeDispatcher dispatcher;
        VideoThumbnailCache cache;
        std::vector<std::string> played;
        int closes = 0;
    };

    TEST_F(VideoListViewTest, TheFeedBecomesRowsOfTitles)
    {
        auto view = open(false);
        EXPECT_EQ(
            network.urls, (std::vector<std::string> { "https://www.daz.example/videos/feed" }));
        EXPECT_EQ(view->statusLabel()->text(), "Loading the videos...");
        answerFeed(feed);
        // A row with unusable links is still listed. Its links are refused later, when the video
        // is played or the thumbnail is wanted.
        EXPECT_EQ(testing::rowTexts(view->tableView()),
            (std::vector<std::string> { "Rook endings", "Hostile" }));
        EXPECT_FALSE(view->statusLabel()->isVisibleTo(view.get()));
        EXPECT_FALSE(view->bottomLabel()->isVisibleTo(view.get())) << "the note is for guests";
    }

    TEST_F(VideoListViewTest, AFeedThatCannotBeReadSaysSo)
    {
        auto view = open(false);
        network.answer({ FetchError::TimedOut, {} });
        dispatcher.runAll();
        EXPECT_EQ(view->videos().rowCount(), 0);
        EXPECT_EQ(view->statusLabel()->text(), "The videos could not be read. Try again later.");
    }

    TEST_F(VideoListViewTest, MembersPlayTheFullVideoGuestsThePreview)
    {
        auto member = open(false);
        answerFeed(feed);
        // The member's video starts through the accessible press and the guest's through
        // playVideo, so both ways lead to the same callback.
        ASSERT_TRUE(testing::pressRowAccessibly(member->tableView(), 0));
        auto guest = open(true);
        answerFeed(feed);
        EXPECT_TRUE(guest->bottomLabel()->isVisibleTo(guest.get()));
        guest->playVideo(0);
        EXPECT_EQ(played,
            (std::vector<std::string> {
                "https://www.daz.example/full/1.mp4", "https://www.daz.example/preview/1.mp4" }));
    }

    TEST_F(VideoListViewTest, LinksOffTheSiteAreNeverPlayed)
    {
        for (bool guest : { false, true }) {
            auto view = open(guest);
            answerFeed(feed);
            // Row 1 offers a member the javascript link and a guest the file link, so the two
            // passes refuse different links.
            view->playVideo(1);
            EXPECT_TRUE(played.empty()) << guest;
            EXPECT_EQ(view->statusLabel()->text(), "This video cannot be played.") << guest;
        }
    }

    TEST_F(VideoListViewTest, ThumbnailsAreFetchedFromTheSiteOnceAndCached)
    {
        auto view = open(false);
        answerFeed(feed);
        draw(*view);
        // Only the https image on the site is asked for; the http one never is.
        ASSERT_EQ(network.urls.size(), 2u);
        EXPECT_EQ(network.urls[1], "https://media.www.daz.example/t/1.png");
        // The first fetch is still unanswered here, so painting the row again must not send
        // another request.
        draw(*view);
        EXPECT_EQ(network.urls.size(), 2u) << "one fetch at a time";

        network.answer({ FetchError::None, pngBytes() });
        dispatcher.runAll();
        ASSERT_TRUE(cache.contains("https://media.www.daz.example/t/1.png"));
        EXPECT_TRUE(showsThumbnail(*view, 0));
        EXPECT_FALSE(showsThumbnail(*view, 1));

        auto again = open(false);
        answerFeed(feed);
        draw(*again);
        // The three requests are feed, thumbnail and feed again.
        EXPECT_EQ(network.urls.size(), 3u) << "the second screen reads the feed, not the thumbnail";
        EXPECT_TRUE(showsThumbnail(*again, 0));
    }

    TEST_F(VideoListViewTest, AFailedThumbnailIsTriedAgainWhenItsRowIsDrawn)
    {
        auto view = open(false);
        answerFeed(feed);
        draw(*view);
        // A failure is dealt with inside answer, without running the dispatcher, so the row may
        // ask again at the next draw.
        network.answer({ FetchError::Failed, {} });
        // Emptying the record leaves just what the next draw requests, which makes the comparison
        // below prove the retry.
        network.urls.clear();
        draw(*view);
        EXPECT_EQ(
            network.urls, (std::vector<std::string> { "https://media.www.daz.example/t/1.png" }));
        // This time the fetch succeeds and the decoding fails; such bytes must not reach the
        // cache.
        network.answer({ FetchError::None, "not an image" });
        dispatcher.runAll();
        EXPECT_FALSE(cache.contains("https://media.www.daz.example/t/1.png"));
    }

    TEST_F(VideoListViewTest, ResultsForAClosedScreenAreDropped)
    {
        auto view = open(false);
        answerFeed(feed);
        draw(*view);
        network.answer({ FetchError::None, pngBytes() });
        // The order is the point: decoding is queued before the view goes and runs after it. The
        // cache still exists then, so its lacking the picture shows that the result was dropped.
        view.reset();
        dispatcher.runAll();
        EXPECT_FALSE(cache.contains("https://media.www.daz.example/t/1.png"));
    }

    TEST_F(VideoListViewTest, DoneAndEscapeClose)
    {
        auto view = open(false);
        // The key goes to the table, which must let Escape through to the screen. The callback
        // merely counts, so the view is still there for the second way of closing.
        QTest::keyClick(view->tableView(), Qt::Key_Escape);
        view->clickedDone();
        EXPECT_EQ(closes, 2);
    }

} // namespace
} // namespace corvane::seeks::ui
