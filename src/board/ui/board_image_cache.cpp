/*
 * Draws piece images and board textures at the size and screen scale asked for, and keeps the
 * results so that repaints need not draw them again. piece() finds the pixmaps of its size through
 * piecesOfSize() and, when one is missing, renders it from the drawing that renderer() loaded.
 * texture() keeps its own store, with one size per background. Failures are kept too, as empty
 * entries, so a file that cannot be loaded is not tried on every paint.
 */
#include "board/ui/board_image_cache.h"

#include "board/board_colors.h"
#include "board/piece_images.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace corvane::board::ui {

namespace {

    // Three boards at two sizes each while a window is resized.
    constexpr std::size_t kSizesKept = 6;

    QString pathText(const std::filesystem::path& path)
    {
        return QString::fromStdString(path.string());
    }

} // namespace

BoardImageCache::BoardImageCache(std::filesystem::path resources)
    : resources_(std::move(resources))
{
}

BoardImageCache::~BoardImageCache() = default;

QSvgRenderer* BoardImageCache::renderer(std::string_view imageName)
{
    auto found = renderers_.find(imageName);
    if (found == renderers_.end()) {
        const std::string file = pieceImageFile(imageName);
        auto loaded = std::make_unique<QSvgRenderer>();
        if (file.empty() || !loaded->load(pathText(resources_ / file)))
            loaded.reset();
        // A null entry means that loading failed, which differs from having no entry yet.
        found = renderers_.emplace(std::string(imageName), std::move(loaded)).first;
    }
    return found->second.get();
}

// Moves the size to the front of the list and drops the one unused longest. The size asked for is
// at the front, so it is not the one dropped, but pixmap references of a dropped size are no
// longer valid.
std::map<std::string, QPixmap>& BoardImageCache::piecesOfSize(const SizeKey& key)
{
    auto recent = std::find(recentSizes_.begin(), recentSizes_.end(), key);
    if (recent != recentSizes_.end())
        recentSizes_.erase(recent);
    recentSizes_.push_front(key);
    if (recentSizes_.size() > kSizesKept) {
        // The key is read from the list's end, so the pixmaps go before the entry is popped.
        pieces_.erase(recentSizes_.back());
        recentSizes_.pop_back();
    }
    return pieces_[key];
}

const QPixmap& BoardImageCache::piece(std::string_view imageName, QSize size, qreal scale)
{
    if (imageName.empty() || size.isEmpty())
        return none_;
    // The scale is kept in thousandths, so that keys compare as whole numbers: 1.25 becomes 1250.
    const SizeKey key { size.width(), size.height(), static_cast<int>(std::lround(scale * 1000)) };
    auto& pieces = piecesOfSize(key);
    auto found = pieces.find(std::string(imageName));
    if (found != pieces.end())
        return found->second;

    QPixmap drawn;
    if (QSvgRenderer* svg = renderer(imageName)) {
        // The drawings are square; a narrower cell gets the largest square that fits.
        const int side = std::min(size.width(), size.height());
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is moved away.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // A 60 by 40 cell at scale 2 gives a 120 by 80 image, with the drawing 80 wide and
            // starting at x = 20.
            const QRectF box((size.width() - side) / 2.0 * scale,
                (size.height() - side) / 2.0 * scale, side * scale, side * scale);
            svg->render(&painter, box);
        }
        drawn = QPixmap::fromImage(std::move(image));
        drawn.setDevicePixelRatio(scale);
    }
    return pieces.emplace(std::string(imageName), std::move(drawn)).first->second;
}

const QPixmap& BoardImageCache::texture(int boardBackground, QSize size, qreal scale)
{
    const std::string_view file = textureFile(boardBackground);
    if (file.empty() || size.isEmpty())
        return none_;
    const SizeKey key { size.width(), size.height(), static_cast<int>(std::lround(scale * 1000)) };
    const auto entry = std::make_pair(boardBackground, key);
    auto found = textures_.find(entry);
    if (found != textures_.end())
        return found->second;
    // One size per texture is enough: a board that changes size draws it afresh.
    std::erase_if(textures_, [&](const auto& kept) { return kept.first.first == boardBackground; });
    QImage source(pathText(resources_ / std::string(file)));
    QPixmap stretched;
    if (!source.isNull()) {
        stretched = QPixmap::fromImage(
            source.scaled(size * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // With the ratio set, the pixmap measures `size` in the view's units while holding the
        // screen's full resolution.
        stretched.setDevicePixelRatio(scale);
    }
    return textures_.emplace(entry, std::move(stretched)).first->second;
}

} // namespace corvane::board::ui
