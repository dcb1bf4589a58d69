// An item view (a QListView of rows) as screen readers see it: one list item per model row, the
// row under a point, the current row as the focus while the view has the keyboard. A row is named
// by its display text unless the view's own interface names it otherwise, and answers "press"
// (what a click on it does, given by that interface) and "set focus" (it becomes current).
#pragma once

#include "platform/qt/in_sight.h"
#include "platform/qt/item_list_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleActionInterface>

namespace corvane::platform::qt {

class ItemViewRowAccessible : public ListItemAccessible, public QAccessibleActionInterface {
public:
    ItemViewRowAccessible(QAbstractItemView* view, int row)
        : ListItemAccessible(view)
        , row_(row)
    {
    }

    bool isValid() const override
    {
        return view() && view()->model() && row_ < view()->model()->rowCount();
    }
    QString text(QAccessible::Text kind) const override
    {
        if (!isValid() || kind != QAccessible::Name)
            return {};
        return name();
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect inViewport = view()->visualRect(index());
        return QRect(view()->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.selectable = true;
        state.focused = view()->hasFocus() && view()->currentIndex().row() == row_;
        state.selected = view()->selectionModel()->isSelected(index());
        // A row shows only while its list does: a list on a tab not shown or under another
        // screen reads as hidden.
        state.invisible = !view()->isVisible();
        state.offscreen = state.invisible
            || partInSight(view()->viewport(), view()->visualRect(index())).isEmpty();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override
    {
        if (!isValid())
            return {};
        return { pressAction(), setFocusAction() };
    }
    void doAction(const QString& action) override
    {
        if (!isValid())
            return;
        if (action == pressAction()) {
            pressed();
        } else if (action == setFocusAction()) {
            view()->setCurrentIndex(index());
            view()->setFocus(Qt::OtherFocusReason);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    virtual QString name() const { return index().data(Qt::DisplayRole).toString(); }
    virtual void pressed() = 0;

    // Null once the view is gone.
    QAbstractItemView* view() const { return static_cast<QAbstractItemView*>(list()); }
    int row() const { return row_; }
    QModelIndex index() const { return view()->model()->index(row_, 0); }

private:
    int row_;
};

// A row a reader may also toggle, as it does a row of a plain list: Toggle does what press does.
class TogglableRowAccessible : public ItemViewRowAccessible {
public:
    using ItemViewRowAccessible::ItemViewRowAccessible;

    QStringList actionNames() const override
    {
        QStringList names = ItemViewRowAccessible::actionNames();
        if (!names.isEmpty())
            names << toggleAction();
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() && isValid())
            pressed();
        else
            ItemViewRowAccessible::doAction(action);
    }
};

class ItemViewAccessible : public ItemListAccessible {
public:
    explicit ItemViewAccessible(QAbstractItemView* view)
        : ItemListAccessible(view, QAccessible::List)
    {
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint inViewport = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = view()->indexAt(inViewport);
        return index.isValid() ? child(index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

protected:
    int itemCount() const override { return view()->model() ? view()->model()->rowCount() : 0; }
    QAbstractItemView* view() const { return static_cast<QAbstractItemView*>(widget()); }
};

} // namespace corvane::platform::qt
