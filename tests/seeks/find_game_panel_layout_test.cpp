#include "seeks/find_game_panel_layout.h"

#include "session/support/idiom_guard.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    using platform::DeviceIdiom;
    using platform::ViewRect;
    using session::testing::IdiomGuard;

    TEST(FindGamePanelLayout, PanelFramesByIdiom)
    {
        struct Case {
            const char* name;
            DeviceIdiom idiom;
            ViewRect content, cancel, done, strip, segments;
        };
        const Case cases[] = {
            { "tablet", DeviceIdiom::Pad, { 0, 66, 800, 534 }, { 688, 1, 112, 44 },
                { 0, 1, 112, 44 }, { 250, 1, 300, 39 }, { 0, 1, 300, 39 } },
            { "phone", DeviceIdiom::Phone, { 0, 66, 800, 534 }, { 718, 1, 82, 44 },
                { 0, 1, 82, 44 }, { 330, 1, 140, 38 }, { 0, 1, 140, 38 } },
        };
        for (const auto& c : cases) {
            IdiomGuard idiom(c.idiom);
            const auto f = findGamePanelFrames({ 0, 0, 800, 600 });
            EXPECT_EQ(f.content, c.content) << c.name;
            EXPECT_EQ(f.cancel, c.cancel) << c.name;
            EXPECT_EQ(f.done, c.done) << c.name;
            EXPECT_EQ(f.strip, c.strip) << c.name;
            EXPECT_EQ(f.segments, c.segments) << c.name;
        }
    }

    TEST(FindGamePanelLayout, SeekRowsByKindAndIdiom)
    {
        struct Case {
            const char* name;
            DeviceIdiom idiom;
            SeekRow row;
            ViewRect control, label;
            int height;
        };
        const Case cases[] = {
            { "tablet time picker", DeviceIdiom::Pad, SeekRow::Time, { 420, 5, 280, 85 },
                { 5, 44, 280, 44 }, 115 },
            { "phone increment picker", DeviceIdiom::Phone, SeekRow::Increment, { 420, 5, 400, 85 },
                { 5, 44, 280, 44 }, 95 },
            { "tablet slider", DeviceIdiom::Pad, SeekRow::MinRating, { 420, 5, 280, 50 },
                { 5, 44, 360, 44 }, 80 },
            { "phone switch", DeviceIdiom::Phone, SeekRow::Formula, { 420, 5, 400, 50 },
                { 5, 44, 360, 44 }, 60 },
            { "variant picker on every idiom", DeviceIdiom::Phone, SeekRow::Variant,
                { 290, 5, 430, 85 }, { 5, 44, 280, 44 }, 95 },
        };
        for (const auto& c : cases) {
            IdiomGuard idiom(c.idiom);
            const auto f = seekRowFrames(c.row, 840);
            EXPECT_EQ(f.control, c.control) << c.name;
            EXPECT_EQ(f.label, c.label) << c.name;
            EXPECT_EQ(seekRowHeight(c.row), c.height) << c.name;
        }
        IdiomGuard pad(DeviceIdiom::Pad);
        EXPECT_EQ(poolRowHeight(), 65);
        IdiomGuard phone(DeviceIdiom::Phone);
        EXPECT_EQ(poolRowHeight(), 60);
    }

} // namespace
} // namespace corvane::seeks
