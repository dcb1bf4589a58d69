/*
 * Fills the covered widget with an opaque white layer and follows its size through an event
 * filter. Each showing fits the layer again, raises it above its siblings and then moves the
 * keyboard focus inside.
 */
#include "platform/qt/modal_layer.h"

#include "platform/qt/focus_within.h"
#include "platform/qt/screen_cover.h"

#include <QEvent>
#include <QKeyEvent>

namespace corvane::platform::qt {

ModalLayer::ModalLayer(QWidget* covered)
    : QFrame(covered)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setGeometry(covered->rect());
    ScreenCover::coverSiblings(this);
    // The layer follows the covered widget's size.
    covered->installEventFilter(this);
}

void ModalLayer::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    setGeometry(parentWidget()->rect());
    raise();
    // The control chosen to start on, else the first one.
    if (QWidget* start = focusWidget(); isAncestorOf(start))
        start->setFocus(Qt::OtherFocusReason);
    else
        moveFocusWithin(this, true);
}

void ModalLayer::keyPressEvent(QKeyEvent* event)
{
    // Returning without the base class keeps Escape from travelling on to the parent widget.
    if (event->key() == Qt::Key_Escape) {
        escape();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool ModalLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The resize is only observed: the event goes on, so the covered widget still handles it.
    return QFrame::eventFilter(watched, event);
}

} // namespace corvane::platform::qt
