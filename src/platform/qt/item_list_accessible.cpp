#include "platform/qt/item_list_accessible.h"

namespace corvane::platform::qt {

ItemListAccessible::ItemListAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
    , items_([this](int index) { return makeItem(index); })
{
}

QAccessibleInterface* ItemListAccessible::child(int index) const
{
    return items_.at(index, childCount());
}

int ItemListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return items_.indexOf(child);
}

} // namespace corvane::platform::qt
