#include "platform/qt/reader_notices.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <utility>

namespace corvane::platform::qt {

namespace {

    NoticeListener& noticeListener()
    {
        static NoticeListener listener;
        return listener;
    }

    // The element whose focus notice waits for the end of the event-loop turn; 0 for none.
    struct PendingFocus {
        QAccessible::Id element = 0;
        bool scheduled = false;
    };

    PendingFocus& pendingFocus()
    {
        static PendingFocus pending;
        return pending;
    }

    // The element a focus notice should name; null when the notice tells nothing.
    QAccessibleInterface* focusedElement(const QAccessibleEvent& event)
    {
        QAccessibleInterface* named = event.accessibleInterface();
        if (named == nullptr || !named->isValid())
            return nullptr;
        // Qt tells of the widget that took the keyboard; the item on which its keyboard stands
        // is what reports the focus.
        if (event.object() != nullptr && event.child() < 0) {
            if (QAccessibleInterface* item = focusedItemOf(*named))
                named = item;
        }
        return named->state().focused ? named : nullptr;
    }

    void toPlatform(QAccessibleEvent* event);

    void deliver(QAccessibleEvent& event)
    {
        if (noticeListener())
            noticeListener()(event);
        else
            toPlatform(&event);
    }

    // Tells of the element that took the keyboard last in the turn just ended, if it still has it:
    // one step of the keyboard may pass the focus through several widgets (a page hidden hands it
    // to the next widget before the page shown takes it; a menu that closes gives it back before
    // its command moves it), and a reader hears only where it ended.
    void tellPendingFocus()
    {
        PendingFocus& pending = pendingFocus();
        pending.scheduled = false;
        QAccessibleInterface* element
            = QAccessible::accessibleInterface(std::exchange(pending.element, 0));
        if (element == nullptr || !element->isValid() || !element->state().focused)
            return;
        QAccessibleEvent named(element, QAccessible::Focus);
        deliver(named);
    }

    void pass(QAccessibleEvent* event)
    {
        if (event->type() != QAccessible::Focus) {
            deliver(*event);
            return;
        }
        QAccessibleInterface* element = focusedElement(*event);
        if (element == nullptr)
            return;
        PendingFocus& pending = pendingFocus();
        pending.element = QAccessible::uniqueId(element);
        if (!pending.scheduled) {
            pending.scheduled = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { tellPendingFocus(); }, Qt::QueuedConnection);
        }
    }

    void toPlatform(QAccessibleEvent* event)
    {
        // Qt hands a notice to its bridge only while no handler is installed. A table's model
        // change was applied to the table's cache before the handler was called and would be
        // applied again; the bridge of this platform ignores such notices.
        if (event->type() == QAccessible::TableModelChanged)
            return;
        const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(handler);
    }

} // namespace

void installReaderNotices()
{
    static const bool installed = [] {
        QAccessible::installUpdateHandler(&pass);
        return true;
    }();
    (void)installed;
}

NoticeListener listenToNotices(NoticeListener listener)
{
    return std::exchange(noticeListener(), std::move(listener));
}

bool readersListen()
{
    return noticeListener() || QAccessible::isActive();
}

QAccessibleInterface* focusedItemOf(const QAccessibleInterface& widget)
{
    QAccessibleInterface* item = widget.focusChild();
    if (item == nullptr || item == &widget || item->object() != nullptr || !item->state().focused)
        return nullptr;
    return item;
}

void tellReaders(QAccessibleEvent& event)
{
    if (noticeListener())
        pass(&event);
    else
        QAccessible::updateAccessibility(&event);
}

} // namespace corvane::platform::qt
