/*
 * Plays one address at a time and hands control back through the close handler. The first play()
 * builds the media objects; later calls reuse them and only change the source. The button and
 * Escape both end in clickedClose(), which stops playback before the handler runs. A null player_
 * means nothing has been built yet, so stop() may be called at any time.
 */
#include "seeks/ui/video_player_view.h"

#include "platform/qt/localized_text.h"
#include "platform/system_log.h"

#include <QAudioOutput>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace corvane::seeks::ui {

using platform::qt::localizedText;

VideoPlayerView::VideoPlayerView(QWidget* parent)
    : QWidget(parent)
    , closeButton_(new QPushButton(localizedText("Back to the videos"), this))
    , status_(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(status_, 1);
    top->addWidget(closeButton_);
    layout->addLayout(top);
    layout->addStretch(1);
    closeButton_->setAutoDefault(true);
    connect(closeButton_, &QPushButton::pressed, this, &VideoPlayerView::clickedClose);
}

void VideoPlayerView::makePlayer()
{
    auto* video = new QVideoWidget(this);
    video->setAccessibleName(localizedText("Video"));
    // The cast holds because the constructor installs a QVBoxLayout; the top row is item 0 and the
    // stretch item 1.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // In place of the stretch that held the space.
    delete layout->takeAt(1);
    layout->addWidget(video, 1);
    player_ = new QMediaPlayer(this);
    // QMediaPlayer is silent without an audio output; as the player's child, this one is deleted
    // with it.
    player_->setAudioOutput(new QAudioOutput(player_));
    player_->setVideoOutput(video);
    // The error text of the media layer may name the address; only a plain note is shown.
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error == QMediaPlayer::NoError)
            return;
        status_->setText(localizedText("The video could not be played."));
        platform::systemLog("video: playback failed");
    });
}

void VideoPlayerView::play(const QUrl& address)
{
    // Removes the failure note an earlier video may have left.
    status_->clear();
    if (player_ == nullptr)
        makePlayer();
    player_->setSource(address);
    player_->play();
    closeButton_->setFocus(Qt::OtherFocusReason);
}

void VideoPlayerView::stop()
{
    if (player_ == nullptr)
        return;
    player_->stop();
    // An empty source makes the player let go of the media, which stop() alone keeps loaded.
    player_->setSource(QUrl());
}

void VideoPlayerView::clickedClose()
{
    stop();
    // Called through a copy, so the function survives if the handler replaces close_ or destroys
    // this view.
    auto close = close_;
    if (close)
        close();
}

void VideoPlayerView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        clickedClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace corvane::seeks::ui
