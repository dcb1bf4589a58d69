#include "chessboard/ui/board_image_cache.h"

#include "chessboard/board_colors.h"
#include "chessboard/piece_images.h"

#include <QImage>
#include <gtest/gtest.h>

namespace corvane::chessboard::ui {
namespace {

    // The share of pixels a drawing covers.
    double coverage(const QPixmap& pixmap)
    {
        // Pixels more than half opaque count as covered. A null pixmap has no pixels and would
        // give 0.0 / 0, which is not a number and fails the comparisons made with it.
        const QImage image = pixmap.toImage();
        int covered = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                covered += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        }
        return static_cast<double>(covered) / (image.width() * image.height());
    }

    TEST(BoardImageCache, EachOfTheNineSetsDrawsAllTwelvePieces)
    {
        BoardImageCache images(CORVANE_RESOURCES);
        for (int set = 1; set <= 9; ++set) {
            for (int code = 1; code <= 12; ++code) {
                const std::string name = pieceImageName(set, code);
                const QPixmap& piece = images.piece(name, QSize(48, 48), 1.0);
                ASSERT_FALSE(piece.isNull()) << name;
                EXPECT_EQ(piece.size(), QSize(48, 48)) << name;
                // The two bounds catch a blank image and a completely filled one: of 48 * 48 =
                // 2304 pixels, at least 116 must be covered and at most 2188.
                EXPECT_GT(coverage(piece), 0.05) << name;
                EXPECT_LT(coverage(piece), 0.95) << name;
            }
        }
    }

    TEST(BoardImageCache, DrawnOncePerSizeAndSharpAtAnyScale)
    {
        BoardImageCache images(CORVANE_RESOURCES);
        const QPixmap& first = images.piece("alpha_wq.png", QSize(60, 60), 2.0);
        // Keeping the key as a number lets later requests be compared with it; equal keys mean the
        // same pixmap, not merely a similar picture.
        const qint64 key = first.cacheKey();
        EXPECT_EQ(images.piece("alpha_wq.png", QSize(60, 60), 2.0).cacheKey(), key);
        // 60 logical pixels at scale 2.0 take 120 device pixels, and the ratio stored in the
        // pixmap makes Qt paint it at 60 again.
        EXPECT_EQ(first.size(), QSize(120, 120)) << "drawn at the screen's scale";
        EXPECT_DOUBLE_EQ(first.devicePixelRatio(), 2.0);
        const QPixmap& narrow = images.piece("alpha_wq.png", QSize(40, 60), 1.0);
        EXPECT_EQ(narrow.size(), QSize(40, 60));
    }

    TEST(BoardImageCache, QuickImagesStandInWhileABoardIsResized)
    {
        BoardImageCache images(CORVANE_RESOURCES);
        // This exact drawing at 60 gives the quick request below something to be made from.
        images.piece("alpha_wq.png", QSize(60, 60), 1.0);
        const QPixmap& quick
            = images.piece("alpha_wq.png", QSize(64, 64), 1.0, ImageQuality::Quick);
        EXPECT_EQ(quick.size(), QSize(64, 64));
        EXPECT_GT(coverage(quick), 0.05);
        const qint64 standIn = quick.cacheKey();
        EXPECT_EQ(images.piece("alpha_wq.png", QSize(64, 64), 1.0, ImageQuality::Quick).cacheKey(),
            standIn);
        const qint64 exact = images.piece("alpha_wq.png", QSize(64, 64), 1.0).cacheKey();
        EXPECT_NE(exact, standIn);
        EXPECT_EQ(
            images.piece("alpha_wq.png", QSize(64, 64), 1.0, ImageQuality::Quick).cacheKey(), exact)
            << "once drawn exactly, the exact image is used";
        EXPECT_GT(
            coverage(images.piece("alpha_bk.png", QSize(64, 64), 1.0, ImageQuality::Quick)), 0.05)
            << "a piece not drawn before is drawn at once";

        const qint64 texture = images.texture(10, QSize(100, 80), 1.0).cacheKey();
        // Unlike a piece, a quick texture is the earlier pixmap itself, still 100 by 80, so the
        // painter must be ready for another size than it asked for.
        EXPECT_EQ(images.texture(10, QSize(90, 70), 1.0, ImageQuality::Quick).cacheKey(), texture);
        EXPECT_EQ(images.texture(10, QSize(90, 70), 1.0).size(), QSize(90, 70));
    }

    TEST(BoardImageCache, MissingDrawingsAndTextures)
    {
        BoardImageCache images(CORVANE_RESOURCES);
        EXPECT_TRUE(images.piece("", QSize(40, 40), 1.0).isNull());
        EXPECT_TRUE(images.piece("alpha_wz.png", QSize(40, 40), 1.0).isNull());
        // A width of 0 leaves nothing to draw and gives a null pixmap, even for a known piece.
        EXPECT_TRUE(images.piece("alpha_wq.png", QSize(0, 40), 1.0).isNull());
        EXPECT_TRUE(images.texture(3, QSize(100, 100), 1.0).isNull());
        const QPixmap& grain = images.texture(9, QSize(100, 80), 1.0);
        EXPECT_EQ(grain.size(), QSize(100, 80));
        BoardImageCache elsewhere("/nonexistent");
        EXPECT_TRUE(elsewhere.piece("alpha_wq.png", QSize(40, 40), 1.0).isNull());
        EXPECT_TRUE(elsewhere.texture(10, QSize(40, 40), 1.0).isNull());
    }

    TEST(BoardImageCache, HoldingsTilesOfTheThreeTexturedSchemesLoad)
    {
        BoardImageCache images(CORVANE_RESOURCES);
        for (const int scheme : { 5, 6, 7 }) {
            for (const bool light : { true, false }) {
                const std::string_view file = holdingsTileFile(scheme, 7, light);
                const QPixmap& tile = images.tile(file);
                ASSERT_FALSE(tile.isNull()) << file;
                EXPECT_GE(tile.width(), 64) << file;
                // The second request must return the pixmap already loaded, which the equal key
                // shows.
                EXPECT_EQ(images.tile(file).cacheKey(), tile.cacheKey()) << file << ": loaded once";
            }
        }
        EXPECT_TRUE(images.tile("").isNull());
        EXPECT_TRUE(images.tile("tiles/none.gif").isNull());
    }

} // namespace
} // namespace corvane::chessboard::ui
