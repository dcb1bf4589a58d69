// The Board tab's own controls around its board: the "Next" and "Previous" game buttons and the
// "Engine" toggle above the console, the game console with its chat-policy notice (made by the
// shell), the four arrows, the line to type commands, the quick-seek buttons, "Clear Chat", "Help"
// and "Videos", and the "Options" and "Actions" menu buttons. They are made once, as children of
// the tab; each button acts when pressed. The tab decides which of them show; the layout pass
// agrees with the board view on the room the console gets beside or under it, then gives every
// control its frame, and the keyboard walks them after the board in reading order.
#pragma once

#include "board/board_tab_layout.h"
#include "board/ui/board_tab_console.h"

#include <array>
#include <functional>
#include <memory>

class QLineEdit;
class QRect;
class QPushButton;
class QWidget;

namespace corvane::board::ui {

class ServerBoardView;

// What each control does; every one is required.
struct BoardTabControlActions {
    std::function<void()> nextGame;
    std::function<void()> previousGame;
    std::function<void()> engine;
    // 1 to the start, 2 one move back, 3 one move forward, 4 to the end.
    std::function<void(int arrow)> arrow;
    // Return in the typing line.
    std::function<void()> typed;
    std::function<void(int minutes)> quickSeek;
    std::function<void()> clearChat;
    std::function<void()> help;
    std::function<void()> videos;
    std::function<void()> options;
    std::function<void()> actions;
    // The console and its chat-policy notice, made with the tab as their parent.
    std::function<std::unique_ptr<BoardTabConsole>(QWidget* tab)> makeConsole;
};

struct BoardTabControls {
    // Made over `tab`; each layout chains them for the keyboard after `board`. The game buttons,
    // the Engine button, the arrows, Help and Videos start hidden.
    BoardTabControls(QWidget& tab, QWidget& board, const BoardTabControlActions& actions);

    // What the layout pass reads beyond the controls.
    struct Room {
        // The tab's size.
        double width = 0;
        double height = 0;
        // What the console, or a panel in its place, needs to be read.
        double minConsoleHeight = 0;
        // The Engine button is offered.
        bool engineOffered = false;
        // The arrows step the shown game.
        bool arrowsShown = false;
    };
    // The board view, already in its frame, sets its console area for the room the controls
    // need; then every control takes its frame and the arrows show or hide. Returns the
    // console's frame in the tab, which a panel in the console's place takes.
    QRect layOut(ServerBoardView& board, const Room& room);

    QPushButton* nextGame = nullptr;
    QPushButton* previousGame = nullptr;
    QPushButton* engine = nullptr;
    std::unique_ptr<BoardTabConsole> console;
    std::array<QPushButton*, kArrowCount> arrows {};
    QLineEdit* typingField = nullptr;
    std::array<QPushButton*, kQuickSeekCount> quickSeeks {};
    QPushButton* clearChat = nullptr;
    QPushButton* help = nullptr;
    QPushButton* videos = nullptr;
    // "Options" opens the Options menu, "Actions" the Board Actions menu.
    QPushButton* options = nullptr;
    QPushButton* actions = nullptr;

private:
    // The widths the titles need.
    void measure(BoardTabSpace& space) const;
    // Every control takes its frame, given relative to the board's frame in the tab.
    QRect place(const BoardTabFrames& frames, const platform::ViewRect& board, bool arrowsShown);
    void chainInReadingOrder();

    QWidget* board_ = nullptr;
};

} // namespace corvane::board::ui
