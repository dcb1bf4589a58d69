#include "platform/qt/accessible_children.h"

#include <QHash>
#include <QMetaObject>
#include <QStringList>

#include <optional>
#include <utility>

namespace corvane::platform::qt {

namespace {

    // What a reader last heard of a widget's items, and whether a notice waits for the next
    // event-loop turn. Names are kept only while the count holds still: a list that grows or
    // shrinks is announced as a new list, which needs no name.
    struct Heard {
        std::optional<QStringList> names;
        int count = -1;
        bool pending = false;
    };

    QHash<const QObject*, Heard>& heardWidgets()
    {
        static QHash<const QObject*, Heard> heard;
        return heard;
    }

    NoticeListener& noticeListener()
    {
        static NoticeListener listener;
        return listener;
    }

    bool readersListen()
    {
        return noticeListener() || QAccessible::isActive();
    }

    void tellReaders(QAccessibleEvent& event)
    {
        if (noticeListener())
            noticeListener()(event);
        else
            QAccessible::updateAccessibility(&event);
    }

    void announceList(QWidget* widget)
    {
        QAccessibleEvent event(widget, QAccessible::ObjectReorder);
        tellReaders(event);
    }

    void deliverChildrenChanged(QWidget* widget)
    {
        auto found = heardWidgets().find(widget);
        if (found == heardWidgets().end())
            return;
        Heard& heard = *found;
        heard.pending = false;
        if (!readersListen())
            return;
        QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(widget);
        if (parent == nullptr)
            return;
        const int count = parent->childCount();
        if (count != heard.count) {
            heard.count = count;
            heard.names.reset();
            announceList(widget);
            return;
        }
        QStringList names;
        names.reserve(count);
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* child = parent->child(i);
            names << (child != nullptr ? child->text(QAccessible::Name) : QString());
        }
        const std::optional<QStringList> known = std::exchange(heard.names, names);
        if (!known) {
            announceList(widget);
            return;
        }
        // The same items, some renamed (a square whose piece moved, a clock): a reader is told of
        // those alone, as a reorder makes it hear of every item again.
        for (int i = 0; i < count; ++i) {
            if (names[i] != known->at(i)) {
                QAccessibleEvent renamed(parent->child(i), QAccessible::NameChanged);
                tellReaders(renamed);
            }
        }
    }

} // namespace

NoticeListener listenToNotices(NoticeListener listener)
{
    return std::exchange(noticeListener(), std::move(listener));
}

void notifyChildrenChanged(QWidget* widget)
{
    if (!readersListen() || widget == nullptr)
        return;
    auto& heard = heardWidgets();
    auto found = heard.find(widget);
    if (found == heard.end()) {
        QObject::connect(widget, &QObject::destroyed, [widget] { heardWidgets().remove(widget); });
        found = heard.insert(widget, Heard {});
    }
    if (found->pending)
        return;
    found->pending = true;
    // Many changes in one turn (a burst of seeks, a rebuilt board) make one notice, read once
    // the changes are done.
    QMetaObject::invokeMethod(
        widget, [widget] { deliverChildrenChanged(widget); }, Qt::QueuedConnection);
}

void notifyChildFocused(QWidget* widget, int index)
{
    if (!readersListen() || index < 0)
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(index);
    tellReaders(event);
}

} // namespace corvane::platform::qt
