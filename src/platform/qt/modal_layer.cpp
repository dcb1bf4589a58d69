#include "platform/qt/modal_layer.h"

#include "platform/qt/focus_within.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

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
    // The layer follows the covered widget's size.
    covered->installEventFilter(this);
}

void ModalLayer::setVisible(bool visible)
{
    QFrame::setVisible(visible);
    // Only an explicit hide gives the children back; going with a hidden tab does not.
    if (!visible)
        uncover();
}

void ModalLayer::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    setGeometry(parentWidget()->rect());
    raise();
    cover();
    // The control chosen to start on, else the first one.
    if (QWidget* start = focusWidget(); isAncestorOf(start))
        start->setFocus(Qt::OtherFocusReason);
    else
        focusNextPrevChild(true);
}

void ModalLayer::cover()
{
    for (QObject* child : parentWidget()->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget == this || widget->isWindow() || widget->isHidden())
            continue;
        widget->hide();
        if (!isCovered(widget)) {
            hidden_.emplace_back(widget);
            widget->installEventFilter(this);
        }
    }
}

void ModalLayer::uncover()
{
    const auto hidden = std::move(hidden_);
    hidden_.clear();
    for (const auto& widget : hidden) {
        if (!widget)
            continue;
        widget->removeEventFilter(this);
        widget->show();
    }
}

bool ModalLayer::isCovered(const QObject* widget) const
{
    return std::any_of(hidden_.begin(), hidden_.end(),
        [widget](const QPointer<QWidget>& hidden) { return hidden == widget; });
}

void ModalLayer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        escape();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool ModalLayer::focusNextPrevChild(bool next)
{
    return moveFocusWithin(this, next);
}

bool ModalLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The covered widget showed one of its children again under the layer: hidden till the end.
    if (event->type() == QEvent::ShowToParent && isCovered(watched) && !isHidden())
        static_cast<QWidget*>(watched)->hide();
    return QFrame::eventFilter(watched, event);
}

} // namespace corvane::platform::qt
