/*
 * Checks where the explorer screen puts its board, control bar, buttons and list for a given
 * space. There are two arrangements: stacked, with the list across the bottom and a column width
 * of 0, and wide, with buttons and list in a column at the right. The stacked cases compare exact
 * rectangles, the wide ones check relations that must hold at several sizes. The wide case also
 * feeds the resulting board rectangle into the board geometry, because the two share the column
 * and have to agree on where one ends and the other begins.
 */
#include "openings/explorer_screen_layout.h"

#include "openings/explorer_board_geometry.h"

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
        // The bar costs the list height on the same screen: 840 by 700 gives 200 without it and
        // 152 with it, 48 less.
        const Row rows[] = {
            { "tablet portrait with the bar", { 0, 0, 768, 1012, true }, 152 },
            // Wide, but too narrow for a column beside the board.
            { "landscape", { 0, 0, 840, 700, false }, 200 },
            { "landscape with the bar", { 0, 0, 840, 700, true }, 152 },
            // Lower than the tablet's: the board gets part of the list's height.
            { "low landscape", { 0, 0, 760, 626, false }, 163 },
            { "lowest landscape with the bar", { 0, 0, 700, 557, true }, 102 },
        };
        for (const Row& row : rows) {
            const ExplorerScreenLayout layout = layOutExplorerScreen(row.space);
            EXPECT_EQ(layout.listHeight, row.listHeight) << row.name;
            // In the stacked arrangement the list takes the full width and ends at the bottom
            // edge, so its top is the screen height less its own: 1012 - 152 = 860 in the first
            // row.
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
        // Read from the top: the board ends at 717, the bar runs from 767 to 815, the buttons from
        // 815 to 859, and the list starts at 860.
        EXPECT_EQ(layout.board, (ViewRect { 0, 0, 768, 1012 - 152 - 45 - 48 - 50 }));
        EXPECT_EQ(layout.toolbar, (ViewRect { 0, 1012 - 48 - 152 - 45, 768, 48 }));
        // The buttons stand on the list, not over its first row.
        EXPECT_EQ(layout.actionsButton, (ViewRect { 768 - 125, 1012 - 152 - 45, 104, 44 }));
        EXPECT_EQ(layout.dazBoardButton, (ViewRect { 2, 1012 - 152 - 45, 120, 44 }));
        // 331.5 is exact as a double, so the rectangles can be compared for equality.
        EXPECT_EQ(layout.toolbarButton, (ViewRect { 384 - 52.5, 1012 - 152 - 45, 220, 44 }));
        // The editor keeps 50 free on the left and right, 768 - 100 = 668, and ends 100 above the
        // board's lower edge. The browser below is centred across: (768 - 512) / 2 = 128.
        EXPECT_EQ(layout.noteEditor, (ViewRect { 50, 0, 668, 717 - 100 }));
        EXPECT_EQ(layout.pgnBrowser, (ViewRect { 128, 100, 512, 762 }));
    }

    TEST(ExplorerScreenLayoutTest, Landscape)
    {
        const ExplorerScreenLayout layout = layOutExplorerScreen({ 0, 0, 840, 700, false });
        EXPECT_FALSE(layout.portrait);
        EXPECT_EQ(layout.columnWidth, 0);
        // 450 is the height of 700 less the list's 200 and 50 between them for the row of buttons,
        // which runs from 455 to 499.
        EXPECT_EQ(layout.board, (ViewRect { 0, 0, 840, 450 }));
        EXPECT_EQ(layout.toolbar.height, 0);
        // The buttons stand on the list, right-aligned, not over its first row.
        EXPECT_EQ(layout.actionsButton, (ViewRect { 715, 455, 104, 44 }));
        EXPECT_EQ(layout.dazBoardButton, (ViewRect { 565, 455, 119, 44 }));
        EXPECT_EQ(layout.toolbarButton, (ViewRect { 315, 455, 220, 44 }));
    }

    // The comparisons are strict, so rectangles that only share an edge do not overlap: one ending
    // at x = 10 and one starting there are apart.
    bool overlap(const ViewRect& a, const ViewRect& b)
    {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
            && b.y < a.y + a.height;
    }

    // A wide screen puts the buttons and the list in a column right of the board, the control
    // bar across the bottom, and the board grows to the height: nothing the board draws in the
    // column reaches the panels, and nothing leaves the screen.
    TEST(ExplorerScreenLayoutTest, AColumnBesideTheBoard)
    {
        struct Row {
            const char* name;
            ExplorerScreenSpace space;
            bool pgnLoaded;
            int squareAtLeast;
        };
        const Row rows[] = {
            { "smallest window", { 0, 0, 878, 557, false }, false, 52 },
            { "smallest window with the bar and a game", { 0, 0, 878, 557, true }, true, 52 },
            { "1024 x 768 screen", { 0, 0, 920, 626, false }, false, 58 },
            { "tablet landscape", { 0, 0, 1024, 700, true }, true, 71 },
            { "wide window", { 0, 0, 1900, 660, false }, true, 75 },
        };
        for (const Row& row : rows) {
            const ExplorerScreenLayout layout = layOutExplorerScreen(row.space);
            // Without a column the left edge below would be the screen's right edge and the later
            // checks would mean nothing, so this stops the test.
            ASSERT_GE(layout.columnWidth, 420) << row.name;
            const double w = row.space.width;
            const double h = row.space.height;
            const double left = w - layout.columnWidth;
            // The board's rectangle spans the full width, column included, since the board draws
            // its own button and arrows there. Only the height gives way to the bar.
            EXPECT_EQ(layout.board, (ViewRect { 0, 0, w, h - layout.toolbarHeight })) << row.name;
            EXPECT_EQ(layout.toolbar,
                (ViewRect {
                    0, h - layout.toolbarHeight, w, static_cast<double>(layout.toolbarHeight) }))
                << row.name;
            EXPECT_EQ(layout.list.x, left) << row.name;
            EXPECT_EQ(layout.list.y + layout.list.height, h - layout.toolbarHeight) << row.name;
            EXPECT_GE(layout.list.height, 150) << row.name;
            const ViewRect buttons[]
                = { layout.toolbarButton, layout.dazBoardButton, layout.actionsButton };
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_GE(buttons[i].x, left) << row.name;
                EXPECT_LE(buttons[i].x + buttons[i].width, w) << row.name;
                // Buttons stay at or below this line and the board's own drawings, checked further
                // down, at or above it. That shared limit keeps the two from meeting in the
                // column.
                EXPECT_GE(buttons[i].y, kExplorerColumnPanelsTop) << row.name;
                EXPECT_FALSE(overlap(buttons[i], layout.list)) << row.name;
                if (i > 0) {
                    EXPECT_FALSE(overlap(buttons[i - 1], buttons[i])) << row.name;
                }
            }

            // The geometry gets the very size and column width the layout produced, so a change to
            // either side that breaks the fit shows here.
            const ExplorerBoardSpace space { static_cast<int>(layout.board.width),
                static_cast<int>(layout.board.height), false, row.pgnLoaded, layout.columnWidth };
            const ExplorerBoardGeometry g = explorerBoardGeometry(space);
            EXPECT_GE(g.squareX, row.squareAtLeast) << row.name;
            // The eight squares must end before the column. In an 878 wide window a column of 420
            // leaves 458, and squares of 52 take 416 of it.
            EXPECT_LE(g.boardX + 8 * g.squareX, left) << row.name;
            EXPECT_LE(g.boardY + 8 * g.squareY + 30, layout.board.height) << row.name;
            // Arrows are numbered from 1. With the analyze button they make five rectangles, and
            // each pair is compared once.
            std::vector<ViewRect> drawn { g.analyzeButton };
            for (int arrow = 1; arrow <= 4; ++arrow)
                drawn.push_back(explorerArrowFrame(g, arrow));
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                EXPECT_GE(drawn[i].x, left) << row.name << ", " << i;
                EXPECT_LE(drawn[i].x + drawn[i].width, w) << row.name << ", " << i;
                EXPECT_LE(drawn[i].y + drawn[i].height, kExplorerColumnPanelsTop)
                    << row.name << ", " << i;
                for (std::size_t j = i + 1; j < drawn.size(); ++j)
                    EXPECT_FALSE(overlap(drawn[i], drawn[j])) << row.name << ", " << i << j;
            }
        }
    }

} // namespace
} // namespace corvane::openings
