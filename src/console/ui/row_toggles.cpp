#include "console/ui/row_toggles.h"

#include "platform/qt/item_view_accessible.h"

#include <QAccessible>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>

namespace corvane::console::ui {

namespace {

    // Return toggles the current row as Space does; the list itself would only report it as
    // activated, which a double click also does.
    class ReturnToggles : public QObject {
    public:
        explicit ReturnToggles(QListWidget* list)
            : QObject(list)
            , list_(list)
        {
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched != list_ || event->type() != QEvent::KeyPress)
                return false;
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                return false;
            const QModelIndex current = list_->currentIndex();
            if (current.isValid())
                list_->selectionModel()->select(current, QItemSelectionModel::Toggle);
            return true;
        }

    private:
        QListWidget* list_;
    };

    constexpr const char* kTogglesProperty = "corvaneRowToggles";

    // A reader's "press" and "Toggle" flip the row as a click does; the row reports the focus only
    // while the list has the keyboard. A row that cannot be chosen is a line of instructions.
    class ToggleRowAccessible
        : public platform::qt::ChoosableRowAccessible<platform::qt::TogglableRowAccessible> {
    public:
        using ChoosableRowAccessible::ChoosableRowAccessible;

    protected:
        void pressed() override
        {
            view()->selectionModel()->select(index(), QItemSelectionModel::Toggle);
        }
    };

    class ToggleRowsAccessible : public platform::qt::ItemViewAccessible {
    public:
        using ItemViewAccessible::ItemViewAccessible;

    protected:
        QAccessibleInterface* makeItem(int index) const override
        {
            return new ToggleRowAccessible(view(), index);
        }
    };

    QAccessibleInterface* toggleRowsFactory(const QString&, QObject* object)
    {
        auto* list = qobject_cast<QListWidget*>(object);
        if (list == nullptr || !list->property(kTogglesProperty).toBool())
            return nullptr;
        return new ToggleRowsAccessible(list);
    }

} // namespace

void reportRowToggles(QListWidget* list, std::function<void(int row)> toggled)
{
    static const bool installed = [] {
        QAccessible::installFactory(toggleRowsFactory);
        return true;
    }();
    (void)installed;
    list->setProperty(kTogglesProperty, true);
    // An interface made for the list before it was marked (its name set first) gives way.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(list);
    if (made != nullptr && dynamic_cast<ToggleRowsAccessible*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->installEventFilter(new ReturnToggles(list));
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list,
        [toggled = std::move(toggled)](
            const QItemSelection& selected, const QItemSelection& deselected) {
            for (const auto* flipped : { &selected, &deselected }) {
                for (const QModelIndex& index : flipped->indexes())
                    toggled(index.row());
            }
        });
}

} // namespace corvane::console::ui
