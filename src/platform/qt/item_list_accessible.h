// A widget that screen readers see as a list of items it draws itself (rows, discs), items with
// no widget of their own. Each item stands for a row, known by its key, and names what that row
// shows while the row stays; the items asked for are registered once, released when their row
// goes and with the list. The list tells its kept items (items()) which rows came, went and moved.
#pragma once

#include "platform/qt/accessible_children.h"

#include <QAccessibleWidget>

namespace corvane::platform::qt {

class ItemListAccessible : public QAccessibleWidget {
public:
    ItemListAccessible(QWidget* widget, QAccessible::Role role);

    int childCount() const final;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // While an item has the keyboard, it reports the focus, not the list as well.
    QAccessible::State state() const override;

protected:
    // How many rows there are now.
    virtual int itemCount() const = 0;
    // The key of the row at `index`, which is in the list.
    virtual RowKey itemKey(int index) const = 0;
    // The place of the row with that key now; -1 when it is not in the list.
    virtual int itemIndex(const RowKey& key) const = 0;
    // A new item for the row with that key, which is in the list.
    virtual QAccessibleInterface* makeRowItem(const RowKey& key) const = 0;

    AccessibleChildren& items() const { return items_; }

private:
    mutable AccessibleChildren items_;
};

// One item of such a list: the list as its parent; it tells nothing once the list is gone.
class ListItemAccessible : public AccessibleLeaf {
public:
    using AccessibleLeaf::AccessibleLeaf;

    QAccessible::Role role() const override { return QAccessible::ListItem; }

protected:
    // Null once the widget is gone.
    QWidget* list() const { return owner(); }
};

} // namespace corvane::platform::qt
