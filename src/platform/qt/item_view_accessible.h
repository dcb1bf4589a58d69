// An item view (a QListView of rows) as screen readers see it: one list item per model row, the
// row under a point, the current row as the focus while the view has the keyboard. A row is named
// by its display text unless the view's own interface names it otherwise, and answers "press"
// (what a click on it does, given by that interface) and "set focus" (it becomes current).
#pragma once

#include "platform/qt/in_sight.h"
#include "platform/qt/item_list_accessible.h"
#include "platform/qt/keyed_rows.h"

#include <QAbstractItemView>
#include <QAccessibleActionInterface>
#include <QPersistentModelIndex>
#include <QPointer>

#include <cstdint>
#include <memory>

namespace corvane::platform::qt {

class ItemViewRowAccessible : public ListItemAccessible, public QAccessibleActionInterface {
public:
    ItemViewRowAccessible(QAbstractItemView* view, int row)
        : ListItemAccessible(view)
        , row_(row)
    {
        // A row that keeps a key may move among the others; its item follows it.
        const QModelIndex index
            = view->model() != nullptr ? view->model()->index(row, 0) : QModelIndex();
        follows_ = index.data(rowKeyRole).isValid();
        if (follows_)
            kept_ = index;
    }

    bool isValid() const override
    {
        return view() && view()->model() && row() >= 0 && row() < view()->model()->rowCount();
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
        state.focused = view()->hasFocus() && view()->currentIndex().row() == row();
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
    // -1 once a row that keeps a key went.
    int row() const { return follows_ ? kept_.row() : row_; }
    QModelIndex index() const { return view()->model()->index(row(), 0); }

private:
    int row_;
    bool follows_ = false;
    QPersistentModelIndex kept_;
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

// A row that cannot be chosen (not enabled) only tells the user what to do: it reads as text,
// which can be neither focused nor pressed. Any other row reads as `Row` does.
template <typename Row> class ChoosableRowAccessible : public Row {
public:
    using Row::Row;

    QAccessible::Role role() const override
    {
        return choosable() ? QAccessible::ListItem : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = Row::state();
        if (!choosable()) {
            state.focusable = false;
            state.focused = false;
            state.selectable = false;
            state.selected = false;
        }
        return state;
    }
    QStringList actionNames() const override
    {
        return choosable() ? Row::actionNames() : QStringList();
    }
    void doAction(const QString& action) override
    {
        if (choosable())
            Row::doAction(action);
    }

private:
    bool choosable() const
    {
        return this->isValid() && this->index().flags().testFlag(Qt::ItemIsEnabled);
    }
};

// The rows of an item view as a list. A row that keeps a key in its model (keyed_rows.h) is known
// by it, wherever it moves; any other row by its place and the model it belongs to, as the lists
// of that kind only append rows or have them all replaced (a reset, a new model), and any other
// change of such rows is read as all of them replaced. Readers hear of the rows as the model
// reports them.
class ItemViewAccessible : public ItemListAccessible {
public:
    explicit ItemViewAccessible(QAbstractItemView* view);
    ~ItemViewAccessible() override;

    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

protected:
    int itemCount() const override;
    RowKey itemKey(int index) const final;
    int itemIndex(const RowKey& key) const final;
    QAccessibleInterface* makeRowItem(const RowKey& key) const final;
    // A new item for the row at `index`.
    virtual QAccessibleInterface* makeItem(int index) const = 0;

    QAbstractItemView* view() const { return static_cast<QAbstractItemView*>(widget()); }

private:
    // The view's model, listened to from when it is first seen; a model put in the place of
    // another replaces every row.
    QAbstractItemModel* followModel() const;
    // The key of a row that keeps none: its place and the generation.
    RowKey placeKey(int row) const;
    // Rows `first` to `last` came (they are in the model now) or are about to go.
    void rowsCameOrWent(const QModelIndex& parent, int first, int last,
        void (AccessibleChildren::*tell)(const RowKey&)) const;
    void rowsRenamed(const QModelIndex& topLeft, const QModelIndex& bottomRight) const;
    void replaceRows() const;

    mutable QPointer<QAbstractItemModel> model_;
    // Its address, which tells a model that went from the one still followed.
    mutable const QAbstractItemModel* followed_ = nullptr;
    // What listens to the model, and goes with this interface.
    mutable std::unique_ptr<QObject> listener_;
    // Counts the times every row was replaced; part of each row's key.
    mutable std::uint32_t generation_ = 0;
};

} // namespace corvane::platform::qt
