#include "platform/qt/item_list_accessible.h"

#include <QWidget>

namespace corvane::platform::qt {

ItemListAccessible::ItemListAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

ItemListAccessible::~ItemListAccessible()
{
    for (const auto id : items_)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* ItemListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    while (static_cast<int>(items_.size()) <= index) {
        const int next = static_cast<int>(items_.size());
        items_.push_back(QAccessible::registerAccessibleInterface(makeItem(next)));
    }
    return QAccessible::accessibleInterface(items_[static_cast<std::size_t>(index)]);
}

int ItemListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (QAccessible::accessibleInterface(items_[i]) == child)
            return static_cast<int>(i);
    }
    return -1;
}

QWindow* ListItemAccessible::window() const
{
    return list_ ? list_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ListItemAccessible::parent() const
{
    return list_ ? QAccessible::queryAccessibleInterface(list_) : nullptr;
}

void ItemListAccessible::itemsChanged(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void ItemListAccessible::itemFocused(QWidget* widget, int index)
{
    if (!QAccessible::isActive() || index < 0)
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

} // namespace corvane::platform::qt
