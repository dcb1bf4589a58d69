#include "platform/qt/accessible_children.h"

#include <QHash>
#include <QStringList>

namespace corvane::platform::qt {

namespace {

    // The names of each widget's items when a reader last heard of them.
    QHash<const QObject*, QStringList>& heardNames()
    {
        static QHash<const QObject*, QStringList> names;
        return names;
    }

} // namespace

void notifyChildrenChanged(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(widget);
    if (parent == nullptr)
        return;
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        names << (child != nullptr ? child->text(QAccessible::Name) : QString());
    }
    auto& heard = heardNames();
    const auto known = heard.find(widget);
    if (known == heard.end()) {
        QObject::connect(widget, &QObject::destroyed, [widget] { heardNames().remove(widget); });
    } else if (known->size() == names.size()) {
        // The same items, some renamed (a square whose piece moved, a clock): a reader is told of
        // those alone, as a reorder makes it hear of every item again.
        for (int i = 0; i < names.size(); ++i) {
            if (names[i] != known->at(i)) {
                QAccessibleEvent renamed(parent->child(i), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
        }
        *known = std::move(names);
        return;
    }
    heard.insert(widget, names);
    QAccessibleEvent event(widget, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void notifyChildFocused(QWidget* widget, int index)
{
    if (!QAccessible::isActive() || index < 0)
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

} // namespace corvane::platform::qt
