// The images every board draws, shared by all boards of the program: piece images by their names
// ("alpha_wq.png"), each drawn from its SVG file once per size and screen scale, and the two wood
// textures stretched to a board's size. Painting only looks images up; a name without a drawing
// gives a null pixmap, which draws nothing. Only the few most recent sizes are kept.
#pragma once

#include <QPixmap>
#include <QSize>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class QSvgRenderer;

namespace corvane::board::ui {

class BoardImageCache {
public:
    explicit BoardImageCache(std::filesystem::path resources);
    ~BoardImageCache();
    BoardImageCache(const BoardImageCache&) = delete;
    BoardImageCache& operator=(const BoardImageCache&) = delete;

    // The piece drawn to fill `size` (in points) at the screen's scale, keeping its proportions.
    const QPixmap& piece(std::string_view imageName, QSize size, qreal scale);
    // The texture of background 9 or 10 stretched over `size`; null for any other choice.
    const QPixmap& texture(int boardBackground, QSize size, qreal scale);

private:
    struct SizeKey {
        int width;
        int height;
        int scale1000;
        auto operator<=>(const SizeKey&) const = default;
    };

    QSvgRenderer* renderer(std::string_view imageName);
    std::map<std::string, QPixmap>& piecesOfSize(const SizeKey& key);

    std::filesystem::path resources_;
    std::map<std::string, std::unique_ptr<QSvgRenderer>, std::less<>> renderers_;
    std::map<SizeKey, std::map<std::string, QPixmap>> pieces_;
    std::deque<SizeKey> recentSizes_;
    std::map<std::pair<int, SizeKey>, QPixmap> textures_;
    QPixmap none_;
};

} // namespace corvane::board::ui
