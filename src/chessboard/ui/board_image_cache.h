// The images every board draws, shared by all boards of the program: piece images by their names
// ("alpha_wq.png"), each drawn from its SVG file once per size and screen scale, the two wood
// textures stretched to a board's size, and the small tiles of the crazyhouse hand. Painting only
// looks images up; a name without a drawing gives a null pixmap, which draws nothing. A board
// being resized asks for quick images: one already drawn at another size stands in, scaled, so
// that resizing stays smooth until the board asks for the exact one again. Only the few most
// recent sizes are kept.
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

namespace corvane::chessboard::ui {

enum class ImageQuality { Exact, Quick };

class BoardImageCache {
public:
    explicit BoardImageCache(std::filesystem::path resources);
    ~BoardImageCache();
    BoardImageCache(const BoardImageCache&) = delete;
    BoardImageCache& operator=(const BoardImageCache&) = delete;

    // The piece drawn to fill `size` (in points) at the screen's scale, keeping its proportions.
    const QPixmap& piece(std::string_view imageName, QSize size, qreal scale,
        ImageQuality quality = ImageQuality::Exact);
    // The texture of background 9 or 10 stretched over `size`; null for any other choice. A quick
    // one may be of another size: the caller draws it stretched over the board.
    const QPixmap& texture(
        int boardBackground, QSize size, qreal scale, ImageQuality quality = ImageQuality::Exact);

    // A crazyhouse hand cell's tile by its file (relative to the resources folder), as the file
    // holds it: the painter stretches it over the cell. Null for a file that does not load.
    const QPixmap& tile(std::string_view file);

private:
    struct SizeKey {
        int width;
        int height;
        int scale1000;
        auto operator<=>(const SizeKey&) const = default;
    };

    static SizeKey sizeKey(QSize size, qreal scale);
    QSvgRenderer* renderer(std::string_view imageName);
    std::map<std::string, QPixmap>& piecesOfSize(const SizeKey& key);
    QPixmap drawPiece(std::string_view imageName, QSize size, qreal scale);
    const QPixmap* pieceAtAnotherSize(const std::string& imageName) const;
    QPixmap drawTexture(int boardBackground, QSize size, qreal scale);
    const QPixmap& keepStandIn(std::string key, QPixmap standIn);

    std::filesystem::path resources_;
    std::map<std::string, std::unique_ptr<QSvgRenderer>, std::less<>> renderers_;
    std::map<SizeKey, std::map<std::string, QPixmap>> pieces_;
    std::deque<SizeKey> recentSizes_;
    // One exact size per texture.
    std::map<int, QPixmap> textures_;
    std::map<std::string, QPixmap, std::less<>> tiles_;
    // Scaled pieces standing in while a board is resized, by name and size.
    std::map<std::string, QPixmap> standIns_;
    QPixmap none_;
};

} // namespace corvane::chessboard::ui
