// Where the Board tab puts its parts, as plain functions of the sizes: the board view's frame,
// and in the board view's coordinates the console with the row of game buttons above it, the
// row of the four arrows under it, the Actions and Options buttons, and the typing line with its
// rows of buttons; in the tab's coordinates the rectangles of the panels laid over the board. All
// in points.
#pragma once

#include "board/server_board_geometry.h"
#include "platform/view_rect.h"

#include <array>

namespace corvane::board {

struct TabSize {
    double width = 0;
    double height = 0;
    // A tab bar that covers the bottom of the tab's view; the desktop's sits outside the tab.
    double tabBarHeight = 0;
};

// Under a 30-point band at the top, down to the bottom, less the tab bar.
platform::ViewRect boardFrame(const TabSize& tab);

// The narrowest column beside a wide board: the players' lines and clocks, the console's lines
// and the rows of buttons read whole in it.
inline constexpr int kLeastColumnWidth = 280;

inline constexpr int kQuickSeekCount = 5;
inline constexpr int kArrowCount = 4;

struct BoardTabFrames {
    // The console and the engine analysis panel share this frame.
    platform::ViewRect console;
    platform::ViewRect nextGame;
    platform::ViewRect previousGame;
    platform::ViewRect engine;
    // To the start, one move back, one move forward, to the end.
    std::array<platform::ViewRect, kArrowCount> arrows;
    platform::ViewRect actions;
    platform::ViewRect options;
    platform::ViewRect typingField;
    std::array<platform::ViewRect, kQuickSeekCount> quickSeeks;
    platform::ViewRect clearChat;
    platform::ViewRect help;
    platform::ViewRect videos;
    // The chat-policy notice, above the console while it shows.
    platform::ViewRect notice;
};

struct BoardTabSpace {
    TabSize tab;
    // The board view's size and its console area for that size.
    double boardWidth = 0;
    double boardHeight = 0;
    ConsoleArea consoleArea;
    // The text and arrows stand under the board (a tall view).
    bool vertical = false;
    // Next and Previous show, or the Engine button is offered: the button row above the console.
    bool buttonRow = false;
    // The shown game can be stepped: a tall view's console gives up a row for the arrows too (a
    // wide view keeps their row under the console in any case).
    bool arrowRow = false;
    double statusBarHeight = 20;
    // Where the lower player's line starts beside the board (a wide view); everything beside
    // the board stops above it. 0: the bottom of the board view.
    double lowerTextTop = 0;
    // Where the upper player's clock ends beside the board (a wide view); the column starts
    // under it. 0: at the console area's top.
    double upperTextBottom = 0;
    // What the console and the engine panel in its place need: three lines of chat, or the
    // engine's score line and two lines of its variation, whichever is more.
    double minConsoleHeight = 0;
    // The narrowest an arrow button may be for its title, and "Clear Chat", "Help" or "Videos".
    double arrowWidth = 0;
    double chatButtonWidth = 0;
    // The width the longest quick-seek title needs; a row too narrow for five such buttons
    // takes them in two rows. 0: any width will do.
    double quickSeekWidth = 0;
    // The chat-policy notice shows, this high.
    double noticeHeight = 0;
};

// Every part in the board view's coordinates, none over another. In a wide view everything
// stands in the column beside the board between the upper player's lines and the lower
// player's: from the top the game buttons, the notice, the console, the arrows, the typing line,
// the quick seeks, "Clear Chat", "Help" and "Videos", and "Options" and "Actions" at the bottom;
// the console takes what the rows leave, and where that is less than it needs the rows get lower
// and the arrows join the typing line's row. A hidden notice or button row leaves no gap. In a
// tall view the arrows and the rows take the bottom of the console's place, clear of Actions and
// Options; there too they get lower and share rows (the arrows with the typing line, the quick
// seeks with "Clear Chat", "Help" and "Videos") before the console is too short.
BoardTabFrames layOutBoardTab(const BoardTabSpace& space);

// The height a tall view's console area needs under the board: the game buttons, the notice,
// the console's least height and the rows at their roomiest shared fit. The board is made
// smaller for it; what the board leaves beyond it goes to the console and looser rows.
// `space.consoleArea.width` is read; its height and top are not.
double consoleRoomUnderBoard(const BoardTabSpace& space);

// The panels over the board: top games, bots, tournaments and game lists; the find-a-game panel;
// the explorer (`tabHeight` as the tab reports it); the play screen; the in-game message box
// (from the board view's frame in the tab).
platform::ViewRect topGameViewRectangle(const TabSize& tab);
platform::ViewRect placeSeekViewRectangle(const TabSize& tab);
platform::ViewRect openingsRectangle(const TabSize& tab, double tabHeight);
platform::ViewRect quorixRectangle(const TabSize& tab);
platform::ViewRect messageViewBounds(const platform::ViewRect& boardFrame);

} // namespace corvane::board
