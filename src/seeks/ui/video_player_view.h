// Plays one video of the site in the video list's screen, with a button (and Escape) that stops
// it and goes back to the list. The list passes only https addresses on the site. The media
// player and its video widget are made at the first video, so a list that plays nothing starts
// no media backend.
#pragma once

#include <QWidget>

#include <functional>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QPushButton;
class QUrl;
class QVideoWidget;

namespace corvane::seeks::ui {

class VideoPlayerView : public QWidget {
    Q_OBJECT
public:
    explicit VideoPlayerView(QWidget* parent = nullptr);

    void setOnClose(std::function<void()> close) { close_ = std::move(close); }
    void play(const QUrl& address);
    void stop();
    void clickedClose();

    // Null until the first video.
    QMediaPlayer* player() const { return player_; }
    QPushButton* closeButton() const { return closeButton_; }
    QLabel* statusLabel() const { return status_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void makePlayer();

    QMediaPlayer* player_ = nullptr;
    QPushButton* closeButton_;
    QLabel* status_;
    std::function<void()> close_;
};

} // namespace corvane::seeks::ui
