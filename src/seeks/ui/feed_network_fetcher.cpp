/*
 * Runs each fetch as one network reply, kept in open_ under its id. readMore() gathers the body,
 * stop() notes why a reply is being given up and aborts it, and finished() removes the entry and
 * answers. cancel() removes the entry first, so no answer follows. The signal handlers find their
 * request by id, and one whose entry is gone does nothing.
 */
#include "seeks/ui/feed_network_fetcher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace corvane::seeks::ui {

FeedNetworkFetcher::FeedNetworkFetcher(QObject* parent)
    : QObject(parent)
    , network_(new QNetworkAccessManager(this))
{
}

FeedNetworkFetcher::~FeedNetworkFetcher()
{
    // Each cancel() erases the entry it is given, so the loop ends, and no callback runs while the
    // object is being destroyed.
    while (!open_.empty())
        cancel(open_.begin()->first);
}

Fetcher::Id FeedNetworkFetcher::fetch(const FetchRequest& request, FetchDone done)
{
    const Id id = nextId_++;
    QNetworkRequest networkRequest(QUrl(QString::fromStdString(request.url), QUrl::StrictMode));
    networkRequest.setTransferTimeout(static_cast<int>(request.limits.timeout.count()));
    // Under this policy a redirect waits until redirectAllowed is emitted, which the handler below
    // does only when the request's rule agrees.
    networkRequest.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    networkRequest.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = network_->get(networkRequest);
    open_[id] = Open { reply, std::move(done), request.limits.maxBytes, {}, FetchError::None };

    // The rule is copied into the handler because `request` is only a reference and may be gone
    // when the redirect arrives. A request without a rule refuses every redirect.
    connect(reply, &QNetworkReply::redirected, this,
        [this, id, reply, allow = request.allowRedirect](const QUrl& target) {
            if (allow && allow(target.toString(QUrl::FullyEncoded).toStdString()))
                emit reply->redirectAllowed();
            else
                stop(id, FetchError::Refused);
        });
    // A declared length over the cap ends the request before its body is gathered; with a cap of
    // 1000, 1001 stops and 1000 goes on. Without a declared length, the count in readMore()
    // decides.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, id, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const auto found = open_.find(id);
        if (found != open_.end() && length.isValid()
            && length.toULongLong() > found->second.maxBytes)
            stop(id, FetchError::TooLarge);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, id] { readMore(id); });
    connect(reply, &QNetworkReply::finished, this, [this, id] { finished(id); });
    return id;
}

void FeedNetworkFetcher::readMore(Id id)
{
    const auto found = open_.find(id);
    if (found == open_.end() || found->second.stoppedFor != FetchError::None)
        return;
    Open& open = found->second;
    if (!open.reply->isOpen())
        return;
    const QByteArray chunk = open.reply->readAll();
    // Checked before appending, so the body never exceeds the cap: 900 bytes held and 101 new ones
    // stop at a cap of 1000.
    if (open.body.size() + static_cast<std::size_t>(chunk.size()) > open.maxBytes) {
        stop(id, FetchError::TooLarge);
        return;
    }
    open.body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
}

// The reply finishes (with an error) after the abort; finished() then answers with the reason.
void FeedNetworkFetcher::stop(Id id, FetchError why)
{
    const auto found = open_.find(id);
    if (found == open_.end() || found->second.stoppedFor != FetchError::None)
        return;
    // The first reason stands, as later calls return above. It must be set before abort(), which
    // can run finished() before it returns.
    found->second.stoppedFor = why;
    found->second.reply->abort();
}

void FeedNetworkFetcher::finished(Id id)
{
    const auto found = open_.find(id);
    if (found == open_.end())
        return;
    // Takes the bytes still unread. This may set TooLarge, so the entry is moved out only
    // afterwards.
    readMore(id);
    Open open = std::move(found->second);
    // Erased before the callback runs, so the callback may start or cancel other fetches freely.
    open_.erase(found);
    open.reply->deleteLater();

    FetchResult result;
    // Looked at first because our own abort also reports OperationCanceledError, which would
    // otherwise read as a time-out.
    if (open.stoppedFor != FetchError::None)
        result.error = open.stoppedFor;
    else if (open.reply->error() == QNetworkReply::OperationCanceledError)
        result.error = FetchError::TimedOut; // the transfer time-out cancels the reply
    else if (open.reply->error() != QNetworkReply::NoError)
        result.error = FetchError::Failed;
    else
        result.body = std::move(open.body);
    open.done(std::move(result));
}

void FeedNetworkFetcher::cancel(Id id)
{
    const auto found = open_.find(id);
    if (found == open_.end())
        return;
    QNetworkReply* reply = found->second.reply;
    open_.erase(found);
    // Disconnected before the abort, whose finished signal would otherwise come back to this
    // object.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

} // namespace corvane::seeks::ui
