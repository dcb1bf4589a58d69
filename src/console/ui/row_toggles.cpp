#include "console/ui/row_toggles.h"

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

} // namespace

void reportRowToggles(QListWidget* list, std::function<void(int row)> toggled)
{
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
