/*
 * Runs the network fetcher against a tiny web server in the same process and checks how each fetch
 * ends: with a body, over the size cap, refused, timed out or cancelled. Server and fetcher share
 * the test's thread, so nothing moves until the test runs the event loop. The fetch helper does
 * that while it waits and turns the callback into a return value. The server must therefore stay
 * alive for as long as a test waits.
 */
#include "seeks/ui/feed_network_fetcher.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::seeks::ui {
namespace {

    // A one-answer web server on 127.0.0.1: every request gets `reply` (or nothing when empty).
    class LocalWebServer {
    public:
        explicit LocalWebServer(QByteArray reply)
            : reply_(std::move(reply))
        {
            // No port is given, so the system picks a free one and address() reads it back; tests
            // running side by side do not collide.
            server_.listen(QHostAddress::LocalHost);
            // The handlers capture this, so the server object must stay where it was built. Each
            // accepted socket belongs to server_ and is freed with it.
            QObject::connect(&server_, &QTcpServer::newConnection, [this] {
                QTcpSocket* socket = server_.nextPendingConnection();
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                    // The request is drained but not parsed, so the path in the address has no
                    // effect on the reply.
                    socket->readAll();
                    if (!reply_.isEmpty())
                        socket->write(reply_);
                });
            });
        }
        std::string address(const char* path) const
        {
            return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
        }

    private:
        QByteArray reply_;
        QTcpServer server_;
    };

    // The length header is computed from the body, 6 for "<rss/>", so the client knows where the
    // body ends.
    QByteArray okReply(const QByteArray& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    // Gives nullopt if no answer came within 5 seconds. That is longer than the limits used here,
    // so a fetcher that times out reports it itself before the helper gives up.
    std::optional<FetchResult> fetch(FeedNetworkFetcher& fetcher, const FetchRequest& request)
    {
        std::optional<FetchResult> result;
        fetcher.fetch(request, [&](FetchResult r) { result = std::move(r); });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 5000))
            return std::nullopt;
        return result;
    }

    // Three seconds and a cap of 100: the 6-byte body fits, the 5000-byte one does not.
    const FetchLimits limits { std::chrono::milliseconds(3000), 100 };

    TEST(FeedNetworkFetcher, ReadsABodyWithinTheCap)
    {
        LocalWebServer server(okReply("<rss/>"));
        FeedNetworkFetcher fetcher;
        const auto result = fetch(fetcher, { server.address("/videos/feed"), limits, {} });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->error, FetchError::None);
        EXPECT_EQ(result->body, "<rss/>");
    }

    TEST(FeedNetworkFetcher, StopsABodyOverTheCap)
    {
        LocalWebServer server(okReply(QByteArray(5000, 'x')));
        FeedNetworkFetcher fetcher;
        const auto result = fetch(fetcher, { server.address("/big"), limits, {} });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->error, FetchError::TooLarge);
        // A body over the cap is dropped whole; the part read before the stop is not handed on.
        EXPECT_TRUE(result->body.empty());
    }

    TEST(FeedNetworkFetcher, FollowsOnlyAllowedRedirects)
    {
        LocalWebServer server("HTTP/1.1 302 Found\r\nLocation: http://elsewhere.invalid/x\r\n"
                              "Content-Length: 0\r\n\r\n");
        FeedNetworkFetcher fetcher;
        std::vector<std::string> asked;
        const auto result
            = fetch(fetcher, { server.address("/moved"), limits, [&](std::string_view url) {
                                  asked.emplace_back(url);
                                  return false;
                              } });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->error, FetchError::Refused);
        EXPECT_EQ(asked, (std::vector<std::string> { "http://elsewhere.invalid/x" }));
    }

    TEST(FeedNetworkFetcher, GivesUpOnAServerThatDoesNotAnswer)
    {
        // With an empty reply the server accepts the connection and reads the request but writes
        // nothing, which leaves the 200 ms limit to end the fetch.
        LocalWebServer server({});
        FeedNetworkFetcher fetcher;
        const auto result = fetch(
            fetcher, { server.address("/slow"), { std::chrono::milliseconds(200), 100 }, {} });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->error, FetchError::TimedOut);
    }

    TEST(FeedNetworkFetcher, ACancelledFetchNeverAnswers)
    {
        LocalWebServer server(okReply("<rss/>"));
        FeedNetworkFetcher fetcher;
        bool answered = false;
        const auto id = fetcher.fetch(
            { server.address("/videos/feed"), limits, {} }, [&](FetchResult) { answered = true; });
        // Cancelled before the event loop has run, so the callback has had no chance to fire. The
        // 100 ms wait then gives a late answer time to show up.
        fetcher.cancel(id);
        QTest::qWait(100);
        EXPECT_FALSE(answered);
    }

} // namespace
} // namespace corvane::seeks::ui
