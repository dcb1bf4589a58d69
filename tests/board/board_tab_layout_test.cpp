/*
 * Checks the rectangles worked out for the board tab: the board's frame, the panels shown over it,
 * and the console with its rows of buttons, arrows and typing field. A BoardTabSpace describes the
 * room and what is switched on, and layOutBoardTab turns it into a BoardTabFrames. Some tests pin
 * exact numbers; others go through the shown parts of a layout and require that they stay in their
 * area and do not cover one another. The tests cover both arrangements, the console beside the
 * board and, with the vertical flag, under it.
 */
#include "board/board_tab_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
        // The top band of 30 points and the tab bar both come off the height: 667 - 30 - 49 = 588
        // on the pad, 860 - 30 = 830 on the desktop, where the bar is 0.
        const Case cases[] = {
            { "pad loses the tab bar as well", { 768, 667, 49 }, { 0, 30, 768, 588 } },
            { "desktop", { 1440, 860, 0 }, { 0, 30, 1440, 830 } },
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
        const TabSize landscape { 1024, 768, 0 };
        const TabSize portrait { 768, 1024, 0 };
        // The top games panel leaves equal space at both sides, 64 + 896 + 64 = 1024 and 48 + 672
        // + 48 = 768, while the panel for finding a game stands further left at the same width.
        // The explorer is given the bar's height as an argument, so it ends at 768 - 49 and is 689
        // high under the band. The message box stands at 357, 5 points right of the centred (1024
        // - 320) / 2 = 352.
        const Case cases[] = {
            { "top games, pad landscape", topGameViewRectangle(landscape), { 64, 76.8, 896, 512 } },
            { "top games, pad portrait", topGameViewRectangle(portrait), { 48, 204.8, 672, 512 } },
            { "find a game, pad landscape", placeSeekViewRectangle(landscape),
                { 32, 24.6, 896, 676.2 } },
            { "find a game, pad portrait", placeSeekViewRectangle(portrait),
                { 24, 40.6, 672, 804.2 } },
            { "explorer", openingsRectangle(landscape, 49), { 0, 30, 1024, 689 } },
            { "play screen", quorixRectangle(landscape), { 0, 30, 1024, 738 } },
            { "message box, pad", messageViewBounds({ 0, 30, 1024, 738 }), { 357, 200, 320, 100 } },
        };
        for (const auto& c : cases) {
            // Compared side by side with a small tolerance, since values such as 76.8 have no
            // exact binary form and a product may differ in its last bits.
            EXPECT_DOUBLE_EQ(c.made.x, c.expected.x) << c.name;
            EXPECT_DOUBLE_EQ(c.made.y, c.expected.y) << c.name;
            EXPECT_DOUBLE_EQ(c.made.width, c.expected.width) << c.name;
            EXPECT_DOUBLE_EQ(c.made.height, c.expected.height) << c.name;
        }
    }

    // The base for the tests beside the board: a column from x 800 to 1430, with rows allowed down
    // to the lower player's text at 700. The button row, arrow row, notice and upper text are left
    // at their defaults, and a test turns on what it needs.
    BoardTabSpace wideDesktop()
    {
        BoardTabSpace s;
        s.tab = { 1440, 860, 0 };
        s.boardWidth = 1440;
        s.boardHeight = 830;
        s.consoleArea = { 800, 200, 630, 300 };
        s.lowerTextTop = 700;
        s.quickSeekWidth = 60;
        return s;
    }

    // Rectangles that share an edge do not overlap, because the comparisons are strict: one from 0
    // to 10 and one from 10 to 20 pass. An empty rectangle overlaps nothing, so a hidden notice
    // without height cannot fail a pair.
    bool overlap(const ViewRect& a, const ViewRect& b)
    {
        return a.width > 0 && b.width > 0 && a.height > 0 && b.height > 0 && a.x < b.x + b.width
            && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    // Every shown part, named.
    std::vector<std::pair<std::string, ViewRect>> parts(
        const BoardTabFrames& f, bool arrows, bool gameButtons)
    {
        // The notice is listed even when its height is 0, so its rectangle must still lie inside
        // the column. The game buttons and arrows are added only when their rows are on, as their
        // places do not matter otherwise.
        std::vector<std::pair<std::string, ViewRect>> all { { "console", f.console },
            { "actions", f.actions }, { "options", f.options }, { "typing", f.typingField },
            { "clear chat", f.clearChat }, { "help", f.help }, { "videos", f.videos },
            { "notice", f.notice } };
        for (int i = 0; i < kQuickSeekCount; ++i)
            all.push_back(
                { "seek " + std::to_string(i), f.quickSeeks[static_cast<std::size_t>(i)] });
        if (gameButtons) {
            all.push_back({ "next", f.nextGame });
            all.push_back({ "previous", f.previousGame });
            all.push_back({ "engine", f.engine });
        }
        if (arrows) {
            for (int i = 0; i < kArrowCount; ++i)
                all.push_back(
                    { "arrow " + std::to_string(i), f.arrows[static_cast<std::size_t>(i)] });
        }
        return all;
    }

    // The console's three lines of chat at the default size, which also hold the engine's score
    // line and two lines of its variation.
    constexpr double kConsoleNeeds = 3 * 27.5 + 19;

    TEST(BoardTabLayout, BesideTheBoardNothingCoversAnotherOrThePlayersLines)
    {
        struct Case {
            const char* name;
            BoardTabSpace space;
        };
        // Each case is copied from an earlier one and then narrowed, so the order of these lines
        // matters: a setting changed in one copy is carried into the copies made from it later.
        std::vector<Case> cases;
        cases.push_back({ "desktop", wideDesktop() });
        BoardTabSpace everything = wideDesktop();
        everything.buttonRow = true;
        everything.arrowRow = true;
        everything.noticeHeight = 40;
        cases.push_back({ "buttons, arrows and notice", everything });
        // A 1024 x 768 screen's window: a column under 300 points wide, the upper clock ending
        // at 169 and the lower name at 542.
        BoardTabSpace small = everything;
        small.tab = { 922, 659, 0 };
        small.boardWidth = 922;
        small.boardHeight = 629;
        small.consoleArea = { 629, 200, 283, 234 };
        small.upperTextBottom = 169;
        small.lowerTextTop = 542;
        small.quickSeekWidth = 52;
        cases.push_back({ "1024 x 768 screen", small });
        BoardTabSpace smallObserving = small;
        smallObserving.noticeHeight = 0;
        cases.push_back({ "1024 x 768 screen, engine panel", smallObserving });
        // The smallest window.
        BoardTabSpace minimum = small;
        minimum.tab = { 878, 585, 0 };
        minimum.boardWidth = 878;
        minimum.boardHeight = 555;
        minimum.consoleArea = { 557, 200, 311, 207 };
        minimum.upperTextBottom = 164;
        minimum.lowerTextTop = 473;
        cases.push_back({ "minimum window", minimum });
        BoardTabSpace minimumObserving = minimum;
        minimumObserving.noticeHeight = 0;
        cases.push_back({ "minimum window, engine panel", minimumObserving });
        for (Case& c : cases) {
            BoardTabSpace& s = c.space;
            // Set here for every case, through a reference into the list, before the layout is
            // asked for. Without a least height, nothing would tell the layout when to give up row
            // height for the console, which needs 3 * 27.5 + 19 = 101.5 points.
            s.minConsoleHeight = kConsoleNeeds;
            s.arrowWidth = 36;
            const BoardTabFrames f = layOutBoardTab(s);
            const auto all = parts(f, s.arrowRow, s.buttonRow);
            // The parts may start as high as the end of the upper player's text when that is
            // known, and otherwise at the top of the console area. The lower limit is the lower
            // player's text and not the bottom of the console area, which the rows may pass.
            const double top = s.upperTextBottom > 0 ? s.upperTextBottom : s.consoleArea.y;
            for (std::size_t i = 0; i < all.size(); ++i) {
                const ViewRect& r = all[i].second;
                EXPECT_GE(r.x, s.consoleArea.x) << c.name << ": " << all[i].first;
                EXPECT_LE(r.x + r.width, s.consoleArea.x + s.consoleArea.width)
                    << c.name << ": " << all[i].first;
                EXPECT_GE(r.y, top) << c.name << ": " << all[i].first;
                EXPECT_LE(r.y + r.height, s.lowerTextTop) << c.name << ": " << all[i].first;
                // Starting after i tests each pair once, which is enough because overlap gives the
                // same answer either way round.
                for (std::size_t j = i + 1; j < all.size(); ++j)
                    EXPECT_FALSE(overlap(r, all[j].second))
                        << c.name << ": " << all[i].first << " and " << all[j].first;
            }
            EXPECT_GE(f.console.height, kConsoleNeeds)
                << c.name << ": three lines of chat, or the engine's score and two lines";
            EXPECT_GE(f.quickSeeks[3].width, s.quickSeekWidth) << c.name;
            EXPECT_GE(f.typingField.width, 100) << c.name;
        }
    }

    TEST(BoardTabLayout, AHiddenNoticeOrButtonRowLeavesNoGap)
    {
        BoardTabSpace s = wideDesktop();
        s.upperTextBottom = 180;
        const BoardTabFrames bare = layOutBoardTab(s);
        // The upper text ends at 180 and a gap of 6 follows, so the console area's own top of 200
        // is not used once that text's end is known.
        EXPECT_DOUBLE_EQ(bare.console.y, 186) << "right under the upper clock";
        s.noticeHeight = 40;
        s.buttonRow = true;
        const BoardTabFrames full = layOutBoardTab(s);
        EXPECT_DOUBLE_EQ(full.notice.y, full.engine.y + full.engine.height + 6);
        EXPECT_DOUBLE_EQ(full.console.y, full.notice.y + 40 + 6);
        // The bottom edge stays where it was: the notice and the buttons take their room from the
        // console's height and do not push the rows below it down.
        EXPECT_DOUBLE_EQ(
            full.console.y + full.console.height, bare.console.y + bare.console.height);
        // With both settings back as they were for the first layout, the whole rectangle must be
        // the same again.
        s.noticeHeight = 0;
        s.buttonRow = false;
        EXPECT_EQ(layOutBoardTab(s).console, bare.console) << "the notice and buttons went";
    }

    TEST(BoardTabLayout, GameButtonsShareTheirRowAndTheConsoleStandsUnderThem)
    {
        BoardTabSpace s = wideDesktop();
        const double top = layOutBoardTab(s).console.y;
        s.buttonRow = true;
        const BoardTabFrames f = layOutBoardTab(s);
        // Three buttons and two gaps of 5 fill the 630 points: (630 - 2 * 5) / 3 = 206.67. The
        // console then moves down by the button height of 25 and a gap of 6, the 31 checked below.
        EXPECT_EQ(f.engine, (ViewRect { 800, 200, 206.66666666666666, 25 }));
        EXPECT_DOUBLE_EQ(f.previousGame.x, f.engine.x + f.engine.width + 5);
        EXPECT_DOUBLE_EQ(f.nextGame.x + f.nextGame.width, 1430);
        EXPECT_DOUBLE_EQ(f.console.y, top + 31);
    }

    TEST(BoardTabLayout, QuickSeeksTakeTwoRowsWhereOneIsTooNarrowForTheirTitles)
    {
        BoardTabSpace s = wideDesktop();
        s.quickSeekWidth = 60;
        EXPECT_DOUBLE_EQ(layOutBoardTab(s).quickSeeks[4].y, layOutBoardTab(s).quickSeeks[0].y);
        // Seeks 0 to 4 at 130 points would need 650 of the 630 there are, even before gaps, so the
        // row breaks after seek 2. At 60 they need 300 and stay on one line.
        s.quickSeekWidth = 130;
        const BoardTabFrames f = layOutBoardTab(s);
        EXPECT_DOUBLE_EQ(f.quickSeeks[2].y, f.quickSeeks[0].y);
        EXPECT_GT(f.quickSeeks[3].y, f.quickSeeks[0].y);
        EXPECT_GE(f.quickSeeks[0].width, 130);
        EXPECT_GE(f.quickSeeks[4].width, 130);
    }

    TEST(BoardTabLayout, RowsGetLowerAndTheArrowsJoinTheTypingLineBeforeTheConsoleIsTooShort)
    {
        BoardTabSpace s = wideDesktop();
        s.minConsoleHeight = kConsoleNeeds;
        s.arrowWidth = 36;
        s.arrowRow = true;
        const BoardTabFrames roomy = layOutBoardTab(s);
        EXPECT_DOUBLE_EQ(roomy.typingField.height, 32);
        EXPECT_GT(roomy.typingField.y, roomy.arrows[0].y) << "the arrows have a row of their own";
        // Only 250 points are left from 200 to 450. The console keeps 101.5 of them, so the rows
        // shrink from 32 towards 24 and the arrows give up their own row to stand left of the
        // typing field.
        s.lowerTextTop = 450;
        const BoardTabFrames f = layOutBoardTab(s);
        EXPECT_LT(f.typingField.height, 32);
        EXPECT_GE(f.typingField.height, 24);
        EXPECT_DOUBLE_EQ(f.arrows[3].y, f.typingField.y);
        EXPECT_LT(f.arrows[3].x + f.arrows[3].width, f.typingField.x);
        EXPECT_GE(f.console.height, kConsoleNeeds);
        EXPECT_LE(f.actions.y + f.actions.height, 450);
    }

    TEST(BoardTabLayout, TallViewRowsTakeTheBottomOfTheConsolesPlace)
    {
        BoardTabSpace tall;
        tall.tab = { 768, 1000, 0 };
        tall.boardWidth = 768;
        tall.boardHeight = 970;
        tall.consoleArea = { 5, 760, 683, 200 };
        tall.vertical = true;
        const BoardTabFrames t = layOutBoardTab(tall);
        // The console fits the view (185 points), then gives three rows of 38 points away.
        EXPECT_EQ(t.console, (ViewRect { 5, 760, 683, 71 }));
        // The typing field begins 6 points under the console, 760 + 71 + 6 = 837, and each row
        // takes 32 + 6 = 38 points.
        EXPECT_EQ(t.typingField, (ViewRect { 5, 837, 679, 32 }));
        EXPECT_LE(t.clearChat.y + t.clearChat.height, 970);
        EXPECT_LE(t.videos.x + t.videos.width, t.options.x - 5);

        // The arrow row goes in above the typing field, which keeps its place at 837. The console
        // pays for it: 71 - 38 = 33, and the arrows start at 760 + 33 + 6 = 799.
        tall.arrowRow = true;
        const BoardTabFrames a = layOutBoardTab(tall);
        EXPECT_EQ(a.console, (ViewRect { 5, 760, 683, 33 }));
        EXPECT_EQ(a.arrows[0], (ViewRect { 5, 799, 167, 32 }));
        EXPECT_EQ(a.typingField.y, 837);
    }

    // A tall view whose board left the console area just the room it asked for: the console,
    // under the notice, reads its three lines, nothing covers another, the rows keep a readable
    // height and end on the view clear of "Options" and "Actions"; without the notice the console
    // takes its place.
    TEST(BoardTabLayout, ATallBoardLeavesTheConsoleItsRoom)
    {
        struct Case {
            const char* name;
            double width;
            double height;
            double quickSeekWidth;
        };
        const Case cases[] = {
            { "a 960 x 1200 window", 960, 1138, 52 },
            { "the narrowest tall window, its buttons on two rows", 880, 1000, 100 },
            { "a window as tall as wide", 1200, 1200, 52 },
        };
        for (const Case& c : cases) {
            BoardTabSpace s;
            // The tab is 30 points taller than the board because boardFrame takes the top band off
            // it.
            s.tab = { c.width, c.height + 30, 0 };
            s.boardWidth = c.width;
            s.boardHeight = c.height;
            s.vertical = true;
            s.buttonRow = true;
            s.arrowRow = true;
            s.noticeHeight = 40;
            s.minConsoleHeight = kConsoleNeeds;
            s.arrowWidth = 36;
            s.chatButtonWidth = 86;
            s.quickSeekWidth = c.quickSeekWidth;
            s.consoleArea.width = static_cast<int>(c.width) - 85;
            // The room depends on the rows, the notice and the widths, so it is asked for after
            // those are set. The area's height and top are then derived from the answer, which
            // puts the bottom of the area at the fixed margin above the view's end.
            const double room = consoleRoomUnderBoard(s);
            s.consoleArea.x = 5;
            s.consoleArea.height = static_cast<int>(room);
            s.consoleArea.y = static_cast<float>(c.height - kConsoleAreaBottomMargin - room);
            const BoardTabFrames f = layOutBoardTab(s);
            const auto all = parts(f, true, true);
            for (std::size_t i = 0; i < all.size(); ++i) {
                const ViewRect& r = all[i].second;
                EXPECT_GE(r.y, s.consoleArea.y) << c.name << ": " << all[i].first;
                EXPECT_LE(r.y + r.height, c.height) << c.name << ": " << all[i].first;
                for (std::size_t j = i + 1; j < all.size(); ++j)
                    EXPECT_FALSE(overlap(r, all[j].second))
                        << c.name << ": " << all[i].first << " and " << all[j].first;
            }
            EXPECT_GE(f.console.height, kConsoleNeeds) << c.name;
            // Beside the board a row may go down to 24 points; here the requested room has to be
            // enough for 28, so a room worked out too small shows up as flattened rows.
            EXPECT_GE(f.typingField.height, 28) << c.name << ": the rows keep their height";
            EXPECT_GE(f.quickSeeks[4].width, s.quickSeekWidth) << c.name;

            s.noticeHeight = 0;
            const BoardTabFrames bare = layOutBoardTab(s);
            // The notice stood directly above the console, so the console's top must move up to
            // exactly where the notice began.
            EXPECT_DOUBLE_EQ(bare.console.y, f.notice.y) << c.name << ": no gap";
            // The notice's place goes to the console, or to looser rows under it.
            EXPECT_GT(bare.console.height, f.console.height) << c.name;
        }
    }

} // namespace
} // namespace corvane::board
