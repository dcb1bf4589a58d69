#include "platform/qt/in_sight.h"

#include "platform/qt/drawn_elements_accessible.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace corvane::platform::qt {

namespace {

    // The value of a scroll bar over a view `view` points long that shows the part from `start`,
    // `length` long: moved as little as it can be, or to the part's start when the part is longer
    // than the view.
    int scrolledTo(int value, int view, int start, int length)
    {
        if (length > view || start < value)
            return start;
        if (start + length > value + view)
            return start + length - view;
        return value;
    }

    // What in `widget` the keyboard is on beyond the widget as a whole: the element under a
    // drawn cursor, a list's current row, a text field's cursor. Empty when there is nothing.
    QRect keyboardSpot(const QWidget* widget)
    {
        if (const auto* drawn = dynamic_cast<const DrawnElements*>(widget)) {
            const int focused = drawn->focusedElement();
            return focused >= 0 ? drawn->elementRect(focused) : QRect();
        }
        if (const auto* list = qobject_cast<const QAbstractItemView*>(widget)) {
            const QRect row = list->visualRect(list->currentIndex());
            return row.isEmpty() ? QRect()
                                 : QRect(list->viewport()->mapTo(list, row.topLeft()), row.size());
        }
        if (widget->testAttribute(Qt::WA_InputMethodEnabled))
            return widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return {};
    }

    void bringFocusIntoSight();

    // Brings whatever has the keyboard into sight once the event loop turns; once however many
    // times it is asked in one turn.
    class KeyboardFollower : public QObject {
    public:
        KeyboardFollower()
            : QObject(qApp)
        {
            connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
                if (now != nullptr)
                    later();
            });
            qApp->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() != QEvent::Resize || !watched->isWidgetType())
                return false;
            const QWidget* focus = QApplication::focusWidget();
            const auto* resized = static_cast<QWidget*>(watched);
            if (focus != nullptr && (resized == focus || resized->isAncestorOf(focus)))
                later();
            return false;
        }

    private:
        void later()
        {
            if (pending_)
                return;
            pending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    pending_ = false;
                    bringFocusIntoSight();
                },
                Qt::QueuedConnection);
        }

        bool pending_ = false;
    };

    void bringFocusIntoSight()
    {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || !focus->isVisible())
            return;
        bringIntoSight(focus, focus->rect());
        if (const QRect spot = keyboardSpot(focus); !spot.isEmpty())
            bringIntoSight(focus, spot);
    }

    // The view `widget` shows in: the innermost scroll area's view around it, else its window.
    QSize viewAround(const QWidget* widget)
    {
        for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
            const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
            if ((area != nullptr && area->viewport() == up) || up->isWindow())
                return up->size();
        }
        return widget->size();
    }

} // namespace

QRect partInSight(const QWidget* widget, const QRect& rect)
{
    if (widget == nullptr || !widget->isVisible())
        return {};
    QRect seen = rect & widget->rect();
    // Where the widget stands in the widget around it reached so far.
    QPoint offset;
    for (const QWidget* inner = widget; !inner->isWindow() && inner->parentWidget() != nullptr;
         inner = inner->parentWidget()) {
        offset += inner->pos();
        seen &= QRect(-offset, inner->parentWidget()->size());
    }
    return seen;
}

bool showsInSight(const QWidget* widget, const QRect& rect)
{
    const QRect seen = partInSight(widget, rect);
    if (seen.isEmpty())
        return false;
    // A part larger than the view it shows in shows when it fills it.
    const QSize view = viewAround(widget);
    const bool across = seen.width() * 2 >= rect.width() || seen.width() >= view.width();
    const bool down = seen.height() * 2 >= rect.height() || seen.height() >= view.height();
    return across && down;
}

void bringIntoSight(QWidget* widget, const QRect& rect)
{
    if (widget == nullptr || rect.isEmpty())
        return;
    QRect part = rect;
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        QWidget* content = area != nullptr ? area->widget() : nullptr;
        if (content != nullptr && (content == widget || content->isAncestorOf(widget))) {
            const QRect onContent(widget->mapTo(content, part.topLeft()), part.size());
            const QSize view = area->viewport()->size();
            QScrollBar* across = area->horizontalScrollBar();
            QScrollBar* down = area->verticalScrollBar();
            across->setValue(
                scrolledTo(across->value(), view.width(), onContent.x(), onContent.width()));
            down->setValue(
                scrolledTo(down->value(), view.height(), onContent.y(), onContent.height()));
            // Only what this area shows now can be brought into sight further out.
            QWidget* viewport = area->viewport();
            const QRect shown
                = QRect(widget->mapTo(viewport, part.topLeft()), part.size()) & viewport->rect();
            if (shown.isEmpty())
                return;
            part = QRect(widget->mapFrom(viewport, shown.topLeft()), shown.size());
        }
        if (up->isWindow())
            return;
    }
}

void bringNoticeIntoSight(QWidget* notice)
{
    bringIntoSight(notice, notice->rect());
    bringFocusIntoSight();
}

void keepKeyboardInSight()
{
    static const KeyboardFollower* const follower = new KeyboardFollower;
    (void)follower;
}

} // namespace corvane::platform::qt
