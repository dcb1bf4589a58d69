// A widget that screen readers see as a list of items it draws itself (rows, discs), items with
// no widget of their own. An item stands for a place in the list, so it always names what is
// drawn there now; the items asked for are registered once and released with the list.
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
    // How many places there are now.
    virtual int itemCount() const = 0;
    // A new item for the place `index`.
    virtual QAccessibleInterface* makeItem(int index) const = 0;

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
