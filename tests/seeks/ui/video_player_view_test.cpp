/*
 * Plays a file that holds no video and checks the error text, then closes the screen and checks
 * that the player has let go of its source.
 */
#include "seeks/ui/video_player_view.h"

#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::seeks::ui {
namespace {

    TEST(VideoPlayerView, AVideoThatCannotBePlayedSaysSoAndCloseStops)
    {
        VideoPlayerView view;
        int closes = 0;
        view.setOnClose([&] { ++closes; });
        EXPECT_EQ(view.player(), nullptr) << "no media pipeline before the first video";
        view.show();

        // A local file that is no video: nothing goes out to the network.
        QTemporaryDir folder;
        const QString file = folder.filePath("not-a-video.mp4");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("this is not a video");
        // Closing flushes the text to disk before the player opens the file.
        out.close();
        view.play(QUrl::fromLocalFile(file));
        ASSERT_NE(view.player(), nullptr);
        // The player reports errors through the event loop, so the test keeps it turning for up to
        // five seconds until a text appears.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view.statusLabel()->text().isEmpty(); }, 5000));
        EXPECT_EQ(view.statusLabel()->text(), "The video could not be played.");

        QTest::keyClick(view.closeButton(), Qt::Key_Escape);
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(view.player()->source().isEmpty());
    }

} // namespace
} // namespace corvane::seeks::ui
