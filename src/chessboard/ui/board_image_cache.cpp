#include "chessboard/ui/board_image_cache.h"

#include "chessboard/board_colors.h"
#include "chessboard/piece_images.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace corvane::chessboard::ui {

namespace {

    // Three boards at two sizes each (squares and holdings cells).
    constexpr std::size_t kSizesKept = 6;
    // Stand-ins of one resize; they are dropped whenever an exact image is drawn.
    constexpr std::size_t kStandInsKept = 256;

    QString pathText(const std::filesystem::path& path)
    {
        return QString::fromStdString(path.string());
    }

    // The drawings are square; a cell that is not gets the largest centred square that fits.
    QRectF pieceSquare(QSizeF cell)
    {
        // A cell of 40 by 60 gives a square of side 40 at (0, 10).
        const double side = std::min(cell.width(), cell.height());
        return QRectF((cell.width() - side) / 2, (cell.height() - side) / 2, side, side);
    }

    // Turns a rectangle in points into device pixels, for the places where Qt counts in the pixels
    // of an image.
    QRectF inPixels(const QRectF& points, qreal scale)
    {
        return QRectF(points.topLeft() * scale, points.size() * scale);
    }

    std::string standInName(std::string_view name, QSize size, qreal scale)
    {
        // The scale is written in thousandths, as in SizeKey: a piece for 40 by 40 points at scale
        // 1.5 ends in "@40x40x1500".
        return std::string(name) + "@" + std::to_string(size.width()) + "x"
            + std::to_string(size.height()) + "x" + std::to_string(std::lround(scale * 1000));
    }

} // namespace

BoardImageCache::BoardImageCache(std::filesystem::path resources)
    : resources_(std::move(resources))
{
}

BoardImageCache::~BoardImageCache() = default;

BoardImageCache::SizeKey BoardImageCache::sizeKey(QSize size, qreal scale)
{
    // A whole number of thousandths lets scales be compared exactly as map keys, without
    // floating-point noise making two sizes of one.
    return { size.width(), size.height(), static_cast<int>(std::lround(scale * 1000)) };
}

QSvgRenderer* BoardImageCache::renderer(std::string_view imageName)
{
    auto found = renderers_.find(imageName);
    if (found == renderers_.end()) {
        const std::string file = pieceImageFile(imageName);
        auto loaded = std::make_unique<QSvgRenderer>();
        // A failed load is stored as a null renderer, so a missing or broken file is tried only
        // once.
        if (file.empty() || !loaded->load(pathText(resources_ / file)))
            loaded.reset();
        found = renderers_.emplace(std::string(imageName), std::move(loaded)).first;
    }
    return found->second.get();
}

std::map<std::string, QPixmap>& BoardImageCache::piecesOfSize(const SizeKey& key)
{
    auto recent = std::find(recentSizes_.begin(), recentSizes_.end(), key);
    if (recent != recentSizes_.end())
        recentSizes_.erase(recent);
    // recentSizes_ and pieces_ must hold the same keys, because pieceAtAnotherSize looks sizes up
    // with at(). The key goes to the front here and the oldest one leaves both together. A size
    // moves up when a piece is drawn at it, not when a kept image is found.
    recentSizes_.push_front(key);
    if (recentSizes_.size() > kSizesKept) {
        pieces_.erase(recentSizes_.back());
        recentSizes_.pop_back();
    }
    return pieces_[key];
}

QPixmap BoardImageCache::drawPiece(std::string_view imageName, QSize size, qreal scale)
{
    QSvgRenderer* svg = renderer(imageName);
    if (svg == nullptr)
        return {};
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is moved into the pixmap. The image
        // has no pixel ratio of its own yet, so the target is given in pixels.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg->render(&painter, inPixels(pieceSquare(QSizeF(size)), scale));
    }
    QPixmap drawn = QPixmap::fromImage(std::move(image));
    // With the ratio set, an image of 80 pixels at scale 2 is drawn 40 points wide.
    drawn.setDevicePixelRatio(scale);
    return drawn;
}

const QPixmap* BoardImageCache::pieceAtAnotherSize(const std::string& imageName) const
{
    for (const SizeKey& size : recentSizes_) {
        const auto& ofSize = pieces_.at(size);
        const auto found = ofSize.find(imageName);
        if (found != ofSize.end() && !found->second.isNull())
            return &found->second;
    }
    return nullptr;
}

const QPixmap& BoardImageCache::keepStandIn(std::string key, QPixmap standIn)
{
    if (standIns_.size() >= kStandInsKept)
        standIns_.clear();
    return standIns_.insert_or_assign(std::move(key), std::move(standIn)).first->second;
}

const QPixmap& BoardImageCache::piece(
    std::string_view imageName, QSize size, qreal scale, ImageQuality quality)
{
    if (imageName.empty() || size.isEmpty())
        return none_;
    const SizeKey key = sizeKey(size, scale);
    const std::string name(imageName);
    // An exact image is used whatever the quality asked for. A null pixmap counts as found too, so
    // a name without a drawing is not rendered again at this size.
    if (const auto ofSize = pieces_.find(key); ofSize != pieces_.end()) {
        const auto found = ofSize->second.find(name);
        if (found != ofSize->second.end())
            return found->second;
    }
    // Drawing an SVG takes milliseconds; a board being resized scales what it has meanwhile.
    const QPixmap* other = quality == ImageQuality::Quick ? pieceAtAnotherSize(name) : nullptr;
    // A quick request also ends here when no other size has the piece, since there is nothing to
    // scale.
    if (other == nullptr) {
        standIns_.clear();
        return piecesOfSize(key).emplace(name, drawPiece(imageName, size, scale)).first->second;
    }
    const std::string standInKey = standInName(name, size, scale);
    if (const auto kept = standIns_.find(standInKey); kept != standIns_.end())
        return kept->second;
    QPixmap scaled(size * scale);
    scaled.setDevicePixelRatio(scale);
    scaled.fill(Qt::transparent);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target is in points, but the source rectangle must be in the other pixmap's pixels: 40
    // points at ratio 2 are read as 80 pixels.
    painter.drawPixmap(pieceSquare(QSizeF(size)), *other,
        inPixels(pieceSquare(other->deviceIndependentSize()), other->devicePixelRatio()));
    // The painter must let go of the pixmap before it is moved into the map.
    painter.end();
    return keepStandIn(standInKey, std::move(scaled));
}

QPixmap BoardImageCache::drawTexture(int boardBackground, QSize size, qreal scale)
{
    const QImage source(pathText(resources_ / std::string(textureFile(boardBackground))));
    if (source.isNull())
        return {};
    QPixmap stretched = QPixmap::fromImage(
        source.scaled(size * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    stretched.setDevicePixelRatio(scale);
    return stretched;
}

const QPixmap& BoardImageCache::texture(
    int boardBackground, QSize size, qreal scale, ImageQuality quality)
{
    if (textureFile(boardBackground).empty() || size.isEmpty())
        return none_;
    const auto found = textures_.find(boardBackground);
    // A quick request takes the kept texture at any size; an exact one needs the same pixel size
    // and the same ratio, or the texture is stretched anew from its file.
    if (found != textures_.end() && !found->second.isNull()
        && (quality == ImageQuality::Quick
            || (found->second.size() == size * scale && found->second.devicePixelRatio() == scale)))
        return found->second;
    // Assigning replaces the previous size, so each background holds one pixmap at most.
    return textures_[boardBackground] = drawTexture(boardBackground, size, scale);
}

const QPixmap& BoardImageCache::tile(std::string_view file)
{
    if (file.empty())
        return none_;
    // A tile that failed to load is kept as a null pixmap and is not read again.
    if (const auto found = tiles_.find(file); found != tiles_.end())
        return found->second;
    return tiles_.emplace(std::string(file), QPixmap(pathText(resources_ / std::string(file))))
        .first->second;
}

} // namespace corvane::chessboard::ui
