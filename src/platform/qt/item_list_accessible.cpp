/*
 * Readers' questions about children go to items_, which calls back into the virtual methods of the
 * derived class for counts, keys and new items.
 */
#include "platform/qt/item_list_accessible.h"

namespace corvane::platform::qt {

// The callbacks capture this and reach pure virtual methods, so they may run only after the
// derived class is constructed.
ItemListAccessible::ItemListAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
    , items_(widget,
          { [this] { return itemCount(); }, [this](int index) { return itemKey(index); },
              [this](const RowKey& key) { return itemIndex(key); },
              [this](const RowKey& key) { return makeRowItem(key); } })
{
}

int ItemListAccessible::childCount() const
{
    return items_.count();
}

QAccessibleInterface* ItemListAccessible::child(int index) const
{
    return items_.at(index);
}

int ItemListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return items_.indexOf(child);
}

QAccessible::State ItemListAccessible::state() const
{
    return leaveFocusToItem(QAccessibleWidget::state(), *this);
}

} // namespace corvane::platform::qt
