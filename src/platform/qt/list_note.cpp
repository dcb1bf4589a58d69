/*
 * Keeps a list's note in a dynamic property of the view, so that any item view can have one
 * without a subclass member; setting it asks for a repaint, and painting reads it back.
 */
#include "platform/qt/list_note.h"

#include <QAbstractItemView>
#include <QPainter>

namespace corvane::platform::qt {

namespace {
    constexpr const char* noteProperty = "corvaneListNote";
    constexpr int margin = 10;
}

void setListNote(QAbstractItemView& view, const QString& note)
{
    if (view.property(noteProperty).toString() == note)
        return;
    view.setProperty(noteProperty, note);
    view.setAccessibleDescription(note);
    view.viewport()->update();
}

void paintListNote(QAbstractItemView& view)
{
    const QString note = view.property(noteProperty).toString();
    if (note.isEmpty())
        return;
    int top = 0;
    // visualRect() is in viewport coordinates and its bottom() is the last pixel inside: a last
    // row ending at 59 gives top 60, and the text starts at 70.
    if (const QAbstractItemModel* rows = view.model(); rows != nullptr && rows->rowCount() > 0)
        top = view.visualRect(rows->index(rows->rowCount() - 1, 0)).bottom() + 1;
    QPainter painter(view.viewport());
    painter.setPen(view.palette().color(QPalette::Text));
    const QRect place(margin, top + margin, view.viewport()->width() - 2 * margin,
        view.viewport()->height() - top - 2 * margin);
    painter.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
}

} // namespace corvane::platform::qt
