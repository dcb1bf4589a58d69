#include "chessboard/ui/board_keyboard.h"

#include <QKeyEvent>
#include <QPainter>

namespace corvane::chessboard::ui {

BoardKey boardKeyOf(const QKeyEvent& event)
{
    // With a modifier every key belongs to the window (a default button, a shortcut).
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return {};
    switch (event.key()) {
    case Qt::Key_Left:
        return { BoardKeyAction::Step, CursorStep::Left };
    case Qt::Key_Right:
        return { BoardKeyAction::Step, CursorStep::Right };
    case Qt::Key_Up:
        return { BoardKeyAction::Step, CursorStep::Up };
    case Qt::Key_Down:
        return { BoardKeyAction::Step, CursorStep::Down };
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return { BoardKeyAction::Pick };
    case Qt::Key_Escape:
        return { BoardKeyAction::PutBack };
    case Qt::Key_Home:
        return { BoardKeyAction::Arrow, CursorStep::Left, 1 };
    case Qt::Key_PageUp:
        return { BoardKeyAction::Arrow, CursorStep::Left, 2 };
    case Qt::Key_PageDown:
        return { BoardKeyAction::Arrow, CursorStep::Left, 3 };
    case Qt::Key_End:
        return { BoardKeyAction::Arrow, CursorStep::Left, 4 };
    default:
        return {};
    }
}

void paintKeyboardCursor(QPainter& painter, const QRect& cell, const QColor& highlight)
{
    painter.setPen(QPen(highlight, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(1, 1, -2, -2));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(cell.adjusted(3, 3, -4, -4));
}

} // namespace corvane::chessboard::ui
