// The keys every board of the program answers, and how its keyboard cursor is drawn. The arrow
// keys step the square cursor, Space or Return picks a piece up and puts it down at the cursor,
// Escape puts it back (or closes the promotion picker), and Home, Page Up, Page Down and End act
// as the four arrows (to the start, one back, one forward, to the end). A key pressed with a
// modifier (Shift, Ctrl, Alt) is none of these on any board; it goes on to the window.
#pragma once

#include "chessboard/square_cursor.h"

class QColor;
class QKeyEvent;
class QPainter;
class QRect;

namespace corvane::chessboard::ui {

enum class BoardKeyAction { None, Step, Pick, PutBack, Arrow };

struct BoardKey {
    BoardKeyAction action = BoardKeyAction::None;
    CursorStep step = CursorStep::Left;
    // 1 to 4 for an arrow key.
    int arrow = 0;
};

BoardKey boardKeyOf(const QKeyEvent& event);

// A wide highlight band with a dark outer and a white inner line, which shows on light and dark
// squares alike.
void paintKeyboardCursor(QPainter& painter, const QRect& cell, const QColor& highlight);

} // namespace corvane::chessboard::ui
