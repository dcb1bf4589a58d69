// The video list screen: the videos of the site's feed, one row each with its title and its
// thumbnail; a click plays the full video for members and the preview for guests, who also see a
// note at the bottom. The feed is read once, when the screen is built; thumbnails are fetched for
// rows as they are drawn and kept in the process-wide cache. Only https addresses on the site are
// fetched or played, and no video address reaches the log whole.
//
// The host builds it with the services below, presents it, and closes it when asked ("Done" or
// Escape).
#pragma once

#include "platform/dispatch.h"
#include "seeks/feed_fetcher.h"
#include "seeks/video_feed_loader.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace corvane::seeks::ui {

class LobbyRowList;
class VideoListModel;
class VideoPlayerView;
class VideoThumbnailCache;

struct VideoListServices {
    std::string siteHost;
    // The network as it is; the screen puts the site's rules over it.
    Fetcher& network;
    platform::Dispatcher& dispatcher;
    TimerFactory makeTimer;
    VideoThumbnailCache& thumbnails;
    // Plays an allowed video address; when empty the screen plays it in its own player.
    std::function<void(const std::string& link)> play = {};
};

class VideoListView : public QWidget {
    Q_OBJECT
public:
    VideoListView(const VideoListServices& services, bool isGuest, QWidget* parent = nullptr);
    ~VideoListView() override;

    void setOnClose(std::function<void()> close) { close_ = std::move(close); }
    void clickedDone();
    void playVideo(int row);

    LobbyRowList* tableView() const { return table_; }
    QLabel* bottomLabel() const { return bottomLabel_; }
    QLabel* statusLabel() const { return status_; }
    QPushButton* doneButton() const { return done_; }
    VideoPlayerView* player() const { return player_; }
    const VideoListModel& videos() const { return *model_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void videosParsed(std::vector<VideoInfo> videos, FeedOutcome outcome);
    void downloadThumbnail(int row);

    std::string siteHost_;
    bool isGuest_;
    std::function<void(const std::string&)> play_;
    platform::Dispatcher& dispatcher_;
    SiteFetcher site_;
    VideoFeedLoader loader_;
    VideoListModel* model_;
    QStackedWidget* pages_;
    LobbyRowList* table_;
    QLabel* topLabel_;
    QLabel* bottomLabel_;
    QLabel* status_;
    QPushButton* done_;
    VideoPlayerView* player_;
    std::function<void()> close_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace corvane::seeks::ui
