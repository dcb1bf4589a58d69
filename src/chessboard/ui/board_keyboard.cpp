#include "chessboard/ui/board_keyboard.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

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
    // A band a twelfth of the square wide (at least four pixels) between a dark outer line and a
    // white inner one: it stands out on light and dark squares, highlights and pieces alike.
    const int band = std::max(4, std::min(cell.width(), cell.height()) / 12);
    const QRectF outer = QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF middle
        = outer.adjusted(1 + band / 2.0, 1 + band / 2.0, -1 - band / 2.0, -1 - band / 2.0);
    const QRectF inner = outer.adjusted(band + 2, band + 2, -band - 2, -band - 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 220), 1));
    painter.drawRect(outer);
    painter.setPen(QPen(highlight, band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(middle);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(inner);
    painter.restore();
}

} // namespace corvane::chessboard::ui
