/*
 * Serves titles and thumbnails to a list view and asks for pictures as rows are drawn. A
 * decoration request looks in the cache first and otherwise calls needThumbnail_; the result
 * returns through thumbnailArrived() or thumbnailFailed(). An arrived picture goes into the cache,
 * and dataChanged makes the view ask again and find it there.
 */
#include "seeks/ui/video_list_model.h"

#include "text/visible_text.h"

#include <QPixmap>

namespace corvane::seeks::ui {

VideoListModel::VideoListModel(VideoThumbnailCache& cache, QObject* parent)
    : QAbstractListModel(parent)
    , cache_(cache)
{
}

void VideoListModel::setVideos(std::vector<VideoInfo> videos)
{
    beginResetModel();
    videos_ = std::move(videos);
    endResetModel();
}

// The pointer is into videos_ and holds only until the next setVideos().
VideoInfo* VideoListModel::video(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= videos_.size())
        return nullptr;
    return &videos_[static_cast<std::size_t>(row)];
}

void VideoListModel::thumbnailArrived(int row, const std::string& imageLink, const QImage& image)
{
    VideoInfo* record = video(row);
    // Rows are only positions: if the list was replaced during the fetch, row 3 may hold another
    // video, whose status must not change.
    if (record == nullptr || record->imageLink != imageLink)
        return;
    // A null image means the bytes could not be decoded, and it is recorded as a failed fetch.
    thumbnailFetchEnded(*record, !image.isNull());
    if (image.isNull())
        return;
    cache_.store(imageLink, image);
    emit dataChanged(index(row), index(row), { Qt::DecorationRole });
}

void VideoListModel::thumbnailFailed(int row, const std::string& imageLink)
{
    VideoInfo* record = video(row);
    if (record != nullptr && record->imageLink == imageLink)
        thumbnailFetchEnded(*record, false);
}

int VideoListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : static_cast<int>(videos_.size());
}

QVariant VideoListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const VideoInfo& record = videos_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(text::visibleText(record.title));
    // The same height for each row, 68 + 8 = 76, whether or not its picture is there.
    if (role == Qt::SizeHintRole)
        return QSize(0, kThumbnailSize.height() + 8);
    if (role != Qt::DecorationRole)
        return {};
    const QImage image = record.imageLink.empty() ? QImage() : cache_.find(record.imageLink);
    if (!image.isNull())
        return QPixmap::fromImage(image);
    // Asked only for rows being drawn: the fetch starts when a row comes into view.
    if (!record.imageLink.empty() && record.status == ThumbnailStatus::NotDownloaded
        && needThumbnail_)
        needThumbnail_(index.row());
    QPixmap blank(kThumbnailSize);
    // A new QPixmap has undefined contents until it is filled.
    blank.fill(Qt::transparent);
    return blank;
}

} // namespace corvane::seeks::ui
