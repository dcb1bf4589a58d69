// The thumbnails of the video list for the life of the process, by image address, so a list
// opened later shows them without fetching again. An entry, once stored, is never replaced.
// Used on the main thread only; the shell owns one and hands it to every video list.
#pragma once

#include <QImage>

#include <map>
#include <string>

namespace corvane::seeks::ui {

class VideoThumbnailCache {
public:
    // A null image when there is none.
    QImage find(const std::string& imageLink) const
    {
        const auto found = images_.find(imageLink);
        return found == images_.end() ? QImage() : found->second;
    }
    bool contains(const std::string& imageLink) const { return images_.count(imageLink) > 0; }
    void store(const std::string& imageLink, const QImage& image)
    {
        images_.emplace(imageLink, image);
    }

private:
    std::map<std::string, QImage> images_;
};

} // namespace corvane::seeks::ui
