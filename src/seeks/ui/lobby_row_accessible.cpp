#include "seeks/ui/lobby_row_accessible.h"

#include "seeks/ui/lobby_row_list.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace corvane::seeks::ui {

namespace {

    class LobbyRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
    public:
        LobbyRowAccessible(LobbyRowList* list, int row)
            : list_(list)
            , row_(row)
        {
        }

        bool isValid() const override
        {
            return list_ && list_->model() && row_ < list_->model()->rowCount();
        }
        QObject* object() const override { return nullptr; }
        QWindow* window() const override
        {
            return list_ ? list_->window()->windowHandle() : nullptr;
        }
        QAccessibleInterface* parent() const override
        {
            return list_ ? QAccessible::queryAccessibleInterface(list_) : nullptr;
        }
        QAccessibleInterface* child(int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface*) const override { return -1; }
        QAccessibleInterface* childAt(int, int) const override { return nullptr; }
        QAccessibleInterface* focusChild() const override { return nullptr; }

        QString text(QAccessible::Text kind) const override
        {
            if (!isValid() || kind != QAccessible::Name)
                return {};
            return index().data(Qt::DisplayRole).toString();
        }
        void setText(QAccessible::Text, const QString&) override { }
        QRect rect() const override
        {
            if (!isValid())
                return {};
            const QRect inViewport = list_->visualRect(index());
            return QRect(list_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
        }
        QAccessible::Role role() const override { return QAccessible::ListItem; }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            if (!isValid())
                return state;
            state.focusable = true;
            state.selectable = true;
            state.focused = list_->hasFocus() && list_->currentIndex().row() == row_;
            state.selected = list_->selectionModel()->isSelected(index());
            state.offscreen = !list_->viewport()->rect().intersects(list_->visualRect(index()));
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
                list_->activateRow(row_);
            } else if (name == setFocusAction()) {
                list_->setCurrentIndex(index());
                list_->setFocus(Qt::OtherFocusReason);
            }
        }
        QStringList keyBindingsForAction(const QString&) const override { return {}; }

    private:
        QModelIndex index() const { return list_->model()->index(row_, 0); }

        QPointer<LobbyRowList> list_;
        int row_;
    };

    class LobbyRowListAccessible : public QAccessibleWidget {
    public:
        explicit LobbyRowListAccessible(LobbyRowList* list)
            : QAccessibleWidget(list, QAccessible::List)
        {
        }
        ~LobbyRowListAccessible() override
        {
            for (const auto id : rows_)
                QAccessible::deleteAccessibleInterface(id);
        }

        int childCount() const override
        {
            return list()->model() ? list()->model()->rowCount() : 0;
        }
        QAccessibleInterface* child(int index) const override
        {
            if (index < 0 || index >= childCount())
                return nullptr;
            while (static_cast<int>(rows_.size()) <= index) {
                const int next = static_cast<int>(rows_.size());
                rows_.push_back(
                    QAccessible::registerAccessibleInterface(new LobbyRowAccessible(list(), next)));
            }
            return QAccessible::accessibleInterface(rows_[static_cast<std::size_t>(index)]);
        }
        int indexOfChild(const QAccessibleInterface* child) const override
        {
            for (std::size_t i = 0; i < rows_.size(); ++i) {
                if (QAccessible::accessibleInterface(rows_[i]) == child)
                    return static_cast<int>(i);
            }
            return -1;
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

    private:
        LobbyRowList* list() const { return static_cast<LobbyRowList*>(widget()); }

        mutable std::vector<QAccessible::Id> rows_;
    };

    QAccessibleInterface* lobbyRowFactory(const QString&, QObject* object)
    {
        if (auto* list = qobject_cast<LobbyRowList*>(object))
            return new LobbyRowListAccessible(list);
        return nullptr;
    }

} // namespace

void installLobbyRowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(lobbyRowFactory);
        return true;
    }();
    (void)installed;
}

} // namespace corvane::seeks::ui
