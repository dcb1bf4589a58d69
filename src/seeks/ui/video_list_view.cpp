/*
 * Shows the video feed as a list with thumbnails and plays the chosen entry, in the host's player
 * if it gave one, else on a second page. The constructor starts the feed load, and videosParsed()
 * fills the model. Drawing rows then makes the model call downloadThumbnail(), which fetches,
 * decodes in the background and hands the picture back on the main thread. Links are checked
 * against the site before they are played.
 */
#include "seeks/ui/video_list_view.h"

#include "platform/qt/localized_text.h"
#include "platform/system_log.h"
#include "seeks/site_link.h"
#include "seeks/ui/lobby_row_list.h"
#include "seeks/ui/video_list_model.h"
#include "seeks/ui/video_player_view.h"

#include <QBuffer>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace corvane::seeks::ui {

using platform::qt::localizedText;

namespace {

    // Decoded off the main thread, within a memory bound, and scaled down to the row's size.
    QImage decodeThumbnail(const std::string& bytes)
    {
        QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
        // The buffer only refers to the bytes, so data must live until the read is done. The
        // reader opens the buffer itself.
        QBuffer buffer(&data);
        QImageReader reader(&buffer);
        // The limit is in megabytes; an image that needs more is not decoded and comes back null.
        // The setting is static in Qt and holds for all readers of the process.
        reader.setAllocationLimit(32);
        const QImage image = reader.read();
        if (image.isNull())
            return {};
        // The picture fits inside 120 by 68 without distortion: 200 by 200 becomes 68 by 68.
        return image.scaled(kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

} // namespace

VideoListView::VideoListView(const VideoListServices& services, bool isGuest, QWidget* parent)
    : QWidget(parent)
    , siteHost_(services.siteHost)
    , isGuest_(isGuest)
    , play_(services.play)
    , dispatcher_(services.dispatcher)
    , site_(services.network, services.siteHost, services.makeTimer)
    , loader_(site_, services.dispatcher)
    , model_(new VideoListModel(services.thumbnails, this))
    , pages_(new QStackedWidget(this))
    , table_(new LobbyRowList)
    , topLabel_(new QLabel(localizedText("DAZ Videos")))
    , bottomLabel_(new QLabel(
          localizedText("Guests watch a preview of each video. Members watch the whole video.")))
    , status_(new QLabel(localizedText("Loading the videos...")))
    , done_(new QPushButton(localizedText("Done")))
    , player_(new VideoPlayerView)
{
    setAccessibleName(localizedText("DAZ Videos"));
    auto* listPage = new QWidget;
    auto* listLayout = new QVBoxLayout(listPage);
    auto* top = new QHBoxLayout;
    QFont titleFont = topLabel_->font();
    titleFont.setBold(true);
    topLabel_->setFont(titleFont);
    top->addWidget(topLabel_, 1);
    top->addWidget(done_);
    listLayout->addLayout(top);
    listLayout->addWidget(status_);
    listLayout->addWidget(table_, 1);
    listLayout->addWidget(bottomLabel_);
    // The order of adding fixes the page numbers used elsewhere: 0 is the list, 1 the player.
    // Widgets made without a parent get one from these layouts and pages.
    pages_->addWidget(listPage);
    pages_->addWidget(player_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);

    status_->setWordWrap(true);
    bottomLabel_->setWordWrap(true);
    bottomLabel_->setVisible(isGuest);
    table_->setModel(model_);
    table_->setIconSize(kThumbnailSize);
    // The view may measure one row and use it for all, which holds because the model gives each
    // row the same height.
    table_->setUniformItemSizes(true);
    table_->setAccessibleName(localizedText("DAZ Videos"));
    table_->setOnActivate([this](int row) { playVideo(row); });
    model_->setNeedThumbnail([this](int row) { downloadThumbnail(row); });
    done_->setAutoDefault(true);
    connect(done_, &QPushButton::pressed, this, &VideoListView::clickedDone);
    player_->setOnClose([this] {
        pages_->setCurrentIndex(0);
        table_->setFocus(Qt::OtherFocusReason);
    });
    // Tab reads Done, at the top, before the list under it; no focus proxy, which Tab from
    // outside would enter first.
    setTabOrder(done_, table_);
    // The host gives the screen the keyboard when it opens: the list takes it.
    table_->setFocus(Qt::OtherFocusReason);

    // Started last, so the model, labels and callbacks are in place when the result arrives.
    loader_.load(siteHost_, [this](std::vector<VideoInfo> videos, FeedOutcome outcome) {
        videosParsed(std::move(videos), outcome);
    });
}

VideoListView::~VideoListView() = default;

void VideoListView::videosParsed(std::vector<VideoInfo> videos, FeedOutcome outcome)
{
    // Read before the move below, which leaves the vector's contents unspecified.
    const bool empty = videos.empty();
    model_->setVideos(std::move(videos));
    // A failed read is told first, since its list may be empty too and must not be reported as
    // having no videos. A partial read that gave nothing counts as empty.
    if (outcome == FeedOutcome::NotRead)
        status_->setText(localizedText("The videos could not be read. Try again later."));
    else if (empty)
        status_->setText(localizedText("There are no videos at the moment."));
    else if (outcome == FeedOutcome::ReadInPart)
        status_->setText(localizedText("Only part of the video list could be read."));
    else
        status_->clear();
    status_->setVisible(!status_->text().isEmpty());
}

void VideoListView::downloadThumbnail(int row)
{
    VideoInfo* record = model_->video(row);
    // startThumbnailFetch() decides whether a fetch may begin for this record; a refusal ends
    // here.
    if (record == nullptr || !startThumbnailFetch(*record, siteHost_))
        return;
    // Copied, because the record may be replaced before the fetch ends; the model compares this
    // link with the row's current one.
    const std::string link = record->imageLink;
    // A weak reference, so a pending fetch does not keep alive_ going after the view.
    std::weak_ptr<bool> alive = alive_;
    site_.fetch({ link, kThumbnailLimits, {} }, [this, alive, row, link](FetchResult result) {
        if (result.error != FetchError::None) {
            model_->thumbnailFailed(row, link);
            return;
        }
        // The background step touches no member of the view: it works on the moved bytes and a
        // dispatcher reference of its own. Only the step back on the main thread uses the view,
        // after checking that it still exists.
        dispatcher_.postToBackground(
            [this, alive, row, link, &dispatcher = dispatcher_, bytes = std::move(result.body)] {
                QImage image = decodeThumbnail(bytes);
                dispatcher.postToMain([this, alive, row, link, image = std::move(image)] {
                    if (!alive.expired())
                        model_->thumbnailArrived(row, link, image);
                });
            });
    });
}

void VideoListView::playVideo(int row)
{
    const VideoInfo* record = model_->video(row);
    if (record == nullptr)
        return;
    const std::string& link = playLink(*record, isGuest_);
    // The address goes through redactedAddress() before it reaches the log.
    platform::systemLog("video: play " + redactedAddress(link));
    // The check stands before both ways of playing, so the host's player gets no link that failed
    // it.
    if (!isSecureSiteLink(link, siteHost_)) {
        status_->setText(localizedText("This video cannot be played."));
        status_->show();
        return;
    }
    if (play_) {
        play_(link);
        return;
    }
    pages_->setCurrentIndex(1);
    // Strict parsing gives an invalid URL for a malformed link, where the default mode would try
    // to repair it.
    player_->play(QUrl(QString::fromStdString(link), QUrl::StrictMode));
}

void VideoListView::clickedDone()
{
    // Playback stops before the host hears of the close. The callback is copied because it may
    // destroy this view while it runs.
    player_->stop();
    auto close = close_;
    if (close)
        close();
}

void VideoListView::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the screen only from the list; on the player page it is left to the default
    // handling.
    if (event->key() == Qt::Key_Escape && pages_->currentIndex() == 0) {
        clickedDone();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace corvane::seeks::ui
