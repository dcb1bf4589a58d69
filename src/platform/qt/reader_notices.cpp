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

    // The element the last focus notice named, and whether that was in this event-loop turn.
    struct LastFocus {
        QAccessible::Id element = 0;
        bool thisTurn = false;
    };

    LastFocus& lastFocus()
    {
        static LastFocus last;
        return last;
    }

    // The element a focus notice should name; null when the notice tells nothing new.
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
        if (!named->state().focused)
            return nullptr;
        LastFocus& last = lastFocus();
        const QAccessible::Id id = QAccessible::uniqueId(named);
        if (last.thisTurn && last.element == id)
            return nullptr;
        last.element = id;
        if (!last.thisTurn) {
            last.thisTurn = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { lastFocus().thisTurn = false; },
                Qt::QueuedConnection);
        }
        return named;
    }

    void toPlatform(QAccessibleEvent* event);

    void deliver(QAccessibleEvent& event)
    {
        if (noticeListener())
            noticeListener()(event);
        else
            toPlatform(&event);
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
        if (element == event->accessibleInterface()) {
            deliver(*event);
            return;
        }
        QAccessibleEvent named(element, QAccessible::Focus);
        deliver(named);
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
