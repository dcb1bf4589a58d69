// The desktop's fetcher over QNetworkAccessManager, for the video feed and its thumbnails. It
// follows a redirect only when the request's rule allows the new address, gives up after the
// request's time-out and stops reading, as TooLarge, once the body passes the cap. Answers
// come on the main thread; a cancelled or abandoned request never answers.
#pragma once

#include "seeks/feed_fetcher.h"

#include <QObject>

#include <map>

class QNetworkAccessManager;
class QNetworkReply;

namespace corvane::seeks::ui {

class FeedNetworkFetcher : public QObject, public Fetcher {
    Q_OBJECT
public:
    explicit FeedNetworkFetcher(QObject* parent = nullptr);
    ~FeedNetworkFetcher() override;

    Id fetch(const FetchRequest& request, FetchDone done) override;
    void cancel(Id id) override;

private:
    struct Open {
        QNetworkReply* reply = nullptr;
        FetchDone done;
        std::size_t maxBytes = 0;
        std::string body;
        FetchError stoppedFor = FetchError::None;
    };
    void readMore(Id id);
    void stop(Id id, FetchError why);
    void finished(Id id);

    QNetworkAccessManager* network_;
    std::map<Id, Open> open_;
    Id nextId_ = 1;
};

} // namespace corvane::seeks::ui
