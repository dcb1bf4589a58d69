#include "openings/explorer_screen_layout.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    using platform::ViewRect;

    TEST(ExplorerScreenLayoutTest, ListHeights)
    {
        struct Row {
            const char* name;
            ExplorerScreenSpace space;
            int listHeight;
        };
        const Row rows[] = {
            { "tablet portrait with the bar", { 0, 0, 768, 1012, true }, 152 },
            { "tablet landscape", { 0, 0, 1024, 700, false }, 200 },
            { "tablet landscape with the bar", { 0, 0, 1024, 700, true }, 152 },
            // A window on a 1024 x 768 screen, and the smallest window: the board gets part of
            // the list's height.
            { "1024 x 768 screen", { 0, 0, 920, 626, false }, 163 },
            { "smallest window", { 0, 0, 878, 557, false }, 150 },
            { "smallest window with the bar", { 0, 0, 878, 557, true }, 102 },
        };
        for (const Row& row : rows) {
            const ExplorerScreenLayout layout = layOutExplorerScreen(row.space);
            EXPECT_EQ(layout.listHeight, row.listHeight) << row.name;
            EXPECT_EQ(layout.list,
                (ViewRect { 0, static_cast<double>(row.space.height - row.listHeight),
                    static_cast<double>(row.space.width), static_cast<double>(row.listHeight) }))
                << row.name;
        }
    }

    TEST(ExplorerScreenLayoutTest, TabletPortraitWithTheBar)
    {
        const ExplorerScreenLayout layout = layOutExplorerScreen({ 0, 0, 768, 1012, true });
        EXPECT_TRUE(layout.portrait);
        EXPECT_EQ(layout.board, (ViewRect { 0, 0, 768, 1012 - 152 - 45 - 48 - 50 }));
        EXPECT_EQ(layout.toolbar, (ViewRect { 0, 1012 - 48 - 152 - 45, 768, 48 }));
        // The buttons stand on the list, not over its first row.
        EXPECT_EQ(layout.actionsButton, (ViewRect { 768 - 125, 1012 - 152 - 45, 104, 44 }));
        EXPECT_EQ(layout.dazBoardButton, (ViewRect { 2, 1012 - 152 - 45, 120, 44 }));
        EXPECT_EQ(layout.toolbarButton, (ViewRect { 384 - 52.5, 1012 - 152 - 45, 220, 44 }));
        EXPECT_EQ(layout.noteEditor, (ViewRect { 50, 0, 668, 717 - 100 }));
        EXPECT_EQ(layout.pgnBrowser, (ViewRect { 128, 100, 512, 762 }));
    }

    TEST(ExplorerScreenLayoutTest, TabletLandscape)
    {
        const ExplorerScreenLayout layout = layOutExplorerScreen({ 0, 0, 1024, 700, false });
        EXPECT_FALSE(layout.portrait);
        EXPECT_EQ(layout.board, (ViewRect { 0, 0, 1024, 450 }));
        EXPECT_EQ(layout.toolbar.height, 0);
        // The buttons stand on the list, right-aligned, not over its first row.
        EXPECT_EQ(layout.actionsButton, (ViewRect { 899, 455, 104, 44 }));
        EXPECT_EQ(layout.dazBoardButton, (ViewRect { 749, 455, 119, 44 }));
        EXPECT_EQ(layout.toolbarButton, (ViewRect { 499, 455, 220, 44 }));
    }

} // namespace
} // namespace corvane::openings
