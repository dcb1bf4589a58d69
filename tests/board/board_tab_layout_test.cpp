#include "board/board_tab_layout.h"

#include <gtest/gtest.h>

namespace corvane::board {
namespace {

    using platform::ViewRect;

    TEST(BoardTabLayout, BoardFrameKeepsTheTopBand)
    {
        struct Case {
            const char* name;
            TabSize tab;
            ViewRect expected;
        };
        const Case cases[] = {
            { "phone 667 high", { 375, 667, false, 49 }, { 0, 20, 375, 647 } },
            { "pad loses the tab bar as well", { 768, 667, true, 49 }, { 0, 30, 768, 588 } },
            { "desktop", { 1440, 860, true, 0 }, { 0, 30, 1440, 830 } },
        };
        for (const auto& c : cases)
            EXPECT_EQ(boardFrame(c.tab), c.expected) << c.name;
    }

    TEST(BoardTabLayout, PanelRectangles)
    {
        struct Case {
            const char* name;
            ViewRect made;
            ViewRect expected;
        };
        const TabSize landscape { 1024, 768, true, 0 };
        const TabSize portrait { 768, 1024, true, 0 };
        const TabSize phone { 375, 667, false, 0 };
        const Case cases[] = {
            { "top games, pad landscape", topGameViewRectangle(landscape), { 64, 76.8, 896, 512 } },
            { "top games, pad portrait", topGameViewRectangle(portrait), { 48, 204.8, 672, 512 } },
            { "top games, phone without its tab bar", topGameViewRectangle(phone),
                { 0, 30, 375, 637 } },
            { "top games, phone above an 80-point bar",
                topGameViewRectangle({ 375, 667, false, 80 }), { 0, 30, 375, 557 } },
            { "find a game, pad landscape", placeSeekViewRectangle(landscape),
                { 32, 24.6, 896, 676.2 } },
            { "find a game, pad portrait", placeSeekViewRectangle(portrait),
                { 24, 40.6, 672, 804.2 } },
            { "explorer", openingsRectangle(landscape, 49), { 0, 30, 1024, 689 } },
            { "play screen", quorixRectangle(landscape), { 0, 30, 1024, 738 } },
            { "message box, pad", messageViewBounds({ 0, 30, 1024, 738 }, true),
                { 357, 200, 320, 100 } },
            { "message box, phone", messageViewBounds({ 0, 20, 375, 647 }, false),
                { 62.5, 100, 260, 100 } },
        };
        for (const auto& c : cases) {
            EXPECT_DOUBLE_EQ(c.made.x, c.expected.x) << c.name;
            EXPECT_DOUBLE_EQ(c.made.y, c.expected.y) << c.name;
            EXPECT_DOUBLE_EQ(c.made.width, c.expected.width) << c.name;
            EXPECT_DOUBLE_EQ(c.made.height, c.expected.height) << c.name;
        }
    }

    BoardTabSpace wideDesktop()
    {
        BoardTabSpace s;
        s.tab = { 1440, 860, true, 0 };
        s.boardWidth = 1440;
        s.boardHeight = 830;
        s.consoleArea = { 800, 200, 630, 300 };
        return s;
    }

    TEST(BoardTabLayout, ConsoleMakesRoomForTheGameButtons)
    {
        BoardTabSpace s = wideDesktop();
        EXPECT_EQ(layOutBoardTab(s).console, (ViewRect { 800, 200, 630, 295 }));
        s.buttonRow = true;
        const BoardTabFrames f = layOutBoardTab(s);
        EXPECT_EQ(f.console, (ViewRect { 800, 225, 630, 270 }));
        // The buttons stand on the unshifted top.
        EXPECT_EQ(f.nextGame, (ViewRect { 1272.5, 200, 157.5, 25 }));
        EXPECT_EQ(f.previousGame, (ViewRect { 957.5, 200, 210, 25 }));
        EXPECT_EQ(f.crafty, (ViewRect { 800, 200, 210, 25 }));
    }

    TEST(BoardTabLayout, ConsoleFitsShortViews)
    {
        BoardTabSpace s = wideDesktop();
        // 200 + 20 + 295 + 80 + 35 is 630: the console loses the 30 points that are missing.
        s.tab = { 1024, 600, true, 80 };
        EXPECT_DOUBLE_EQ(layOutBoardTab(s).console.height, 265 + 20);
        s.tab = { 1024, 570, true, 0 };
        EXPECT_DOUBLE_EQ(layOutBoardTab(s).console.height, 295 + 30);
    }

    TEST(BoardTabLayout, ActionsAndOptionsStandInTheBoardsLowerRightCorner)
    {
        const BoardTabFrames f = layOutBoardTab(wideDesktop());
        EXPECT_EQ(f.actions, (ViewRect { 1361, 781, 74, 44 }));
        EXPECT_EQ(f.options, (ViewRect { 1361, 726, 74, 44 }));
        BoardTabSpace phone = wideDesktop();
        phone.tab = { 375, 800, false, 49 };
        phone.boardWidth = 375;
        phone.boardHeight = 780;
        const BoardTabFrames p = layOutBoardTab(phone);
        EXPECT_EQ(p.actions, (ViewRect { 295, 591, 74, 34 }));
        EXPECT_EQ(p.options, (ViewRect { 295, 646, 74, 34 }));
    }

    TEST(BoardTabLayout, TypingLineAndButtonsStandClearOfTheArrowsAndOfEachOther)
    {
        BoardTabSpace wide = wideDesktop();
        const BoardTabFrames f = layOutBoardTab(wide);
        // Under the console area and the arrows' 45-point labels.
        EXPECT_EQ(f.typingField, (ViewRect { 800, 555, 630, 32 }));
        EXPECT_DOUBLE_EQ(f.quickSeeks[0].y, 593);
        EXPECT_DOUBLE_EQ(f.quickSeeks[4].x + f.quickSeeks[4].width, 1430);
        EXPECT_DOUBLE_EQ(f.clearChat.y, 631);

        // Rows level with Options stop short of it.
        wide.consoleArea.height = 380;
        const BoardTabFrames low = layOutBoardTab(wide);
        EXPECT_LE(low.clearChat.y + low.clearChat.height, 830);
        EXPECT_LE(low.videos.x + low.videos.width, low.options.x - 5);

        BoardTabSpace tall;
        tall.tab = { 768, 1000, true, 0 };
        tall.boardWidth = 768;
        tall.boardHeight = 970;
        tall.consoleArea = { 5, 760, 683, 200 };
        tall.vertical = true;
        const BoardTabFrames t = layOutBoardTab(tall);
        // The console fits the view (185 points), then gives three rows of 38 points away.
        EXPECT_EQ(t.console, (ViewRect { 5, 760, 683, 71 }));
        EXPECT_EQ(t.typingField, (ViewRect { 5, 837, 679, 32 }));
        EXPECT_LE(t.clearChat.y + t.clearChat.height, 970);
    }

    TEST(BoardTabLayout, ArrowsStandBetweenTheConsoleAndTheTypingLine)
    {
        const BoardTabFrames wide = layOutBoardTab(wideDesktop());
        // In the 45 points under the console area, four cells five points apart.
        EXPECT_EQ(wide.arrows[0], (ViewRect { 800, 505, 153.75, 45 }));
        EXPECT_EQ(wide.arrows[3], (ViewRect { 1276.25, 505, 153.75, 45 }));
        EXPECT_LE(wide.arrows[0].y + wide.arrows[0].height, wide.typingField.y);

        // A short view's console would reach 30 points into their row: it stops above them.
        BoardTabSpace shortView = wideDesktop();
        shortView.tab = { 1024, 570, true, 0 };
        shortView.arrowRow = true;
        const BoardTabFrames s = layOutBoardTab(shortView);
        EXPECT_DOUBLE_EQ(s.arrows[0].y, 505);
        EXPECT_DOUBLE_EQ(s.console.y + s.console.height + 5, 505);
        EXPECT_DOUBLE_EQ(s.typingField.y, 555);

        BoardTabSpace tall;
        tall.tab = { 768, 1000, true, 0 };
        tall.boardWidth = 768;
        tall.boardHeight = 970;
        tall.consoleArea = { 5, 760, 683, 200 };
        tall.vertical = true;
        tall.arrowRow = true;
        const BoardTabFrames t = layOutBoardTab(tall);
        // The console gives one more row of 38 points away, to the arrows over the typing line.
        EXPECT_EQ(t.console, (ViewRect { 5, 760, 683, 33 }));
        EXPECT_EQ(t.arrows[0], (ViewRect { 5, 799, 167, 32 }));
        EXPECT_EQ(t.typingField.y, 837);
    }

    TEST(BoardTabLayout, RowsGetLowerRatherThanCoverTheLowerPlayer)
    {
        BoardTabSpace s = wideDesktop();
        // The rows would end at 669: far from the name they keep their height.
        s.lowerTextTop = 700;
        EXPECT_DOUBLE_EQ(layOutBoardTab(s).clearChat.height, 32);

        // 16 points short: each row gives up a third of it and the last ends at the name.
        s.lowerTextTop = 653;
        BoardTabFrames f = layOutBoardTab(s);
        EXPECT_DOUBLE_EQ(f.clearChat.y + f.clearChat.height, 653 - 6);
        EXPECT_DOUBLE_EQ(f.typingField.y, 555);

        // They never get lower than a line of text needs.
        s.lowerTextTop = 560;
        f = layOutBoardTab(s);
        EXPECT_DOUBLE_EQ(f.clearChat.height, 22);
        EXPECT_DOUBLE_EQ(f.quickSeeks[0].y, 555 + 28);
    }

} // namespace
} // namespace corvane::board
