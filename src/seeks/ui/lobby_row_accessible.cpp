#include "seeks/ui/lobby_row_accessible.h"

#include "platform/qt/item_list_accessible.h"
#include "seeks/ui/lobby_row_list.h"

#include <QAccessibleActionInterface>

namespace corvane::seeks::ui {

namespace {

    class LobbyRowAccessible : public platform::qt::ListItemAccessible,
                               public QAccessibleActionInterface {
    public:
        LobbyRowAccessible(LobbyRowList* list, int row)
            : ListItemAccessible(list)
            , row_(row)
        {
        }

        bool isValid() const override
        {
            return rows() && rows()->model() && row_ < rows()->model()->rowCount();
        }

        QString text(QAccessible::Text kind) const override
        {
            if (!isValid() || kind != QAccessible::Name)
                return {};
            return index().data(Qt::DisplayRole).toString();
        }
        QRect rect() const override
        {
            if (!isValid())
                return {};
            const QRect inViewport = rows()->visualRect(index());
            return QRect(rows()->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
        }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            if (!isValid())
                return state;
            state.focusable = true;
            state.selectable = true;
            state.focused = rows()->hasFocus() && rows()->currentIndex().row() == row_;
            state.selected = rows()->selectionModel()->isSelected(index());
            state.offscreen = !rows()->viewport()->rect().intersects(rows()->visualRect(index()));
            return state;
        }

        void* interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::ActionInterface)
                return static_cast<QAccessibleActionInterface*>(this);
            return nullptr;
        }
        QStringList actionNames() const override { return { pressAction(), setFocusAction() }; }
        void doAction(const QString& name) override
        {
            if (!isValid())
                return;
            if (name == pressAction()) {
                rows()->activateRow(row_);
            } else if (name == setFocusAction()) {
                rows()->setCurrentIndex(index());
                rows()->setFocus(Qt::OtherFocusReason);
            }
        }
        QStringList keyBindingsForAction(const QString&) const override { return {}; }

    private:
        LobbyRowList* rows() const { return static_cast<LobbyRowList*>(list()); }
        QModelIndex index() const { return rows()->model()->index(row_, 0); }

        int row_;
    };

    class LobbyRowListAccessible : public platform::qt::ItemListAccessible {
    public:
        explicit LobbyRowListAccessible(LobbyRowList* list)
            : ItemListAccessible(list, QAccessible::List)
        {
        }

        int childCount() const override
        {
            return list()->model() ? list()->model()->rowCount() : 0;
        }
        QAccessibleInterface* childAt(int x, int y) const override
        {
            const QPoint inViewport = list()->viewport()->mapFromGlobal(QPoint(x, y));
            const QModelIndex index = list()->indexAt(inViewport);
            return index.isValid() ? child(index.row()) : nullptr;
        }
        QAccessibleInterface* focusChild() const override
        {
            const QModelIndex current = list()->currentIndex();
            return list()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
        }

    protected:
        QAccessibleInterface* makeItem(int index) const override
        {
            return new LobbyRowAccessible(list(), index);
        }

    private:
        LobbyRowList* list() const { return static_cast<LobbyRowList*>(widget()); }
    };

} // namespace

void installLobbyRowAccessibility()
{
    platform::qt::installAccessibility<LobbyRowList, LobbyRowListAccessible>();
}

} // namespace corvane::seeks::ui
