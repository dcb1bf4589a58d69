// The keys every board of the program answers, and how its keyboard cursor is drawn. The arrow
// keys step the square cursor, Space or Return picks a piece up and puts it down at the cursor,
// Escape puts it back (or closes the promotion picker), and Home, Page Up, Page Down and End act
// as the four arrows (to the start, one back, one forward, to the end). Each board decides
// whether an action applies to it now; a key it does not take goes on to the widgets around it.
#pragma once

#include "board/square_cursor.h"

class QColor;
class QKeyEvent;
class QPainter;
class QRect;

namespace corvane::board::ui {

enum class BoardKeyAction { None, Step, Pick, PutBack, Arrow };

struct BoardKey {
    BoardKeyAction action = BoardKeyAction::None;
    CursorStep step = CursorStep::Left;
    // 1 to 4 for an arrow key.
    int arrow = 0;
};

BoardKey boardKeyOf(const QKeyEvent& event);

// A highlight frame with a white inner line, which shows on light and dark squares alike.
void paintKeyboardCursor(QPainter& painter, const QRect& cell, const QColor& highlight);

} // namespace corvane::board::ui
