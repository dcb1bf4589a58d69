// The rows of the video list: one per video of the feed, with its title and its thumbnail. Each row
// shows the thumbnail of its own record: from the cache, or, once its fetch arrived, stored there.
// A row drawn without one asks for it through `needThumbnail`. The list is replaced and changed on
// the main thread only.
#pragma once

#include "seeks/ui/video_thumbnail_cache.h"
#include "seeks/video_info.h"

#include <QAbstractListModel>
#include <QSize>

#include <functional>
#include <vector>

namespace corvane::seeks::ui {

// The size thumbnails are shown at; rows without one keep the space, so titles line up.
inline constexpr QSize kThumbnailSize(120, 68);

class VideoListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit VideoListModel(VideoThumbnailCache& cache, QObject* parent = nullptr);

    void setNeedThumbnail(std::function<void(int row)> need) { needThumbnail_ = std::move(need); }

    void setVideos(std::vector<VideoInfo> videos);
    const std::vector<VideoInfo>& videos() const { return videos_; }
    VideoInfo* video(int row);

    // A fetch for the row's image address ended; ignored when the row now shows another video.
    void thumbnailArrived(int row, const std::string& imageLink, const QImage& image);
    void thumbnailFailed(int row, const std::string& imageLink);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    VideoThumbnailCache& cache_;
    std::vector<VideoInfo> videos_;
    std::function<void(int)> needThumbnail_;
};

} // namespace corvane::seeks::ui
