#include "openings/ui/row_list.h"

#include "platform/qt/item_list_accessible.h"
#include "platform/qt/localized_text.h"

#include <QAccessibleActionInterface>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>

namespace corvane::openings::ui {

namespace {

    using platform::qt::localizedText;

    QString deleteActionName()
    {
        return localizedText("Delete");
    }

    class RowAccessible : public platform::qt::ListItemAccessible,
                          public QAccessibleActionInterface {
    public:
        RowAccessible(RowList* list, int row)
            : ListItemAccessible(list)
            , row_(row)
        {
        }

        bool isValid() const override { return rows() != nullptr && row_ < rows()->rowCount(); }
        QString text(QAccessible::Text kind) const override
        {
            if (!isValid() || kind != QAccessible::Name)
                return {};
            return rows()->spokenText(row_);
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
            state.selected = rows()->currentIndex().row() == row_;
            state.offscreen = !rows()->viewport()->rect().intersects(rows()->visualRect(index()));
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
            QStringList names { pressAction(), setFocusAction() };
            if (rows()->rowDeletable(row_))
                names << deleteActionName();
            return names;
        }
        void doAction(const QString& name) override
        {
            if (!isValid())
                return;
            RowList* list = rows();
            if (name == pressAction()) {
                list->activateRow(row_);
            } else if (name == setFocusAction()) {
                list->setCurrentIndex(index());
                list->setFocus(Qt::OtherFocusReason);
            } else if (name == deleteActionName()) {
                list->deleteRow(row_);
            }
        }
        QStringList keyBindingsForAction(const QString&) const override { return {}; }

    private:
        RowList* rows() const { return static_cast<RowList*>(list()); }
        QModelIndex index() const { return rows()->model()->index(row_, 0); }

        int row_;
    };

    class RowListAccessible : public platform::qt::ItemListAccessible {
    public:
        explicit RowListAccessible(RowList* list)
            : ItemListAccessible(list, QAccessible::List)
        {
        }

        int childCount() const override { return rows()->rowCount(); }
        QAccessibleInterface* childAt(int x, int y) const override
        {
            const QModelIndex index
                = rows()->indexAt(rows()->viewport()->mapFromGlobal(QPoint(x, y)));
            return index.isValid() ? child(index.row()) : nullptr;
        }
        QAccessibleInterface* focusChild() const override
        {
            const QModelIndex current = rows()->currentIndex();
            return rows()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
        }

    protected:
        QAccessibleInterface* makeItem(int index) const override
        {
            return new RowAccessible(rows(), index);
        }

    private:
        RowList* rows() const { return static_cast<RowList*>(widget()); }
    };

} // namespace

RowList::RowList(QWidget* parent)
    : QListView(parent)
    , rows_(new QStandardItemModel(this))
{
    platform::qt::installAccessibility<RowList, RowListAccessible>();
    setModel(rows_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    setUniformItemSizes(true);
}

void RowList::setRows(const std::vector<Row>& rows, int rowHeight)
{
    const int current = currentIndex().row();
    rows_->clear();
    for (const Row& row : rows) {
        auto* item = new QStandardItem(QString::fromStdString(row.title));
        item->setData(QString::fromStdString(row.detail), detailRole);
        item->setData(QString::fromStdString(row.spoken.empty() ? row.title : row.spoken),
            Qt::AccessibleTextRole);
        item->setSizeHint(QSize(0, rowHeight));
        rows_->appendRow(item);
    }
    if (current >= 0 && current < rows_->rowCount())
        setCurrentIndex(rows_->index(current, 0));
    platform::qt::notifyChildrenChanged(this);
}

int RowList::rowCount() const
{
    return rows_->rowCount();
}

QString RowList::spokenText(int row) const
{
    return rows_->index(row, 0).data(Qt::AccessibleTextRole).toString();
}

void RowList::activateRow(int row)
{
    if (row < 0 || row >= rowCount() || !activate_)
        return;
    // The action may replace the rows or close the list's owner.
    auto activate = activate_;
    activate(row);
}

void RowList::setDeletion(std::function<bool(int)> deletable, std::function<void(int)> remove)
{
    deletable_ = std::move(deletable);
    remove_ = std::move(remove);
}

bool RowList::rowDeletable(int row) const
{
    return row >= 0 && row < rowCount() && deletable_ && remove_ && deletable_(row);
}

void RowList::deleteRow(int row)
{
    if (!rowDeletable(row))
        return;
    auto remove = remove_;
    remove(row);
}

void RowList::setEditing(bool editing)
{
    editing_ = editing;
    viewport()->update();
}

QRect RowList::deleteBox(const QRect& rowRect)
{
    constexpr int kWidth = 90;
    return QRect(rowRect.right() - kWidth - 4, rowRect.top() + 4, kWidth, rowRect.height() - 8);
}

void RowList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int row = currentIndex().row();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && row >= 0) {
        activateRow(row);
        return;
    }
    if (key == Qt::Key_Delete && rowDeletable(row)) {
        deleteRow(row);
        return;
    }
    QListView::keyPressEvent(event);
}

void RowList::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    // While editing, a row only answers on its "Delete" box.
    if (editing_) {
        if (rowDeletable(index.row())
            && deleteBox(visualRect(index)).contains(event->position().toPoint()))
            deleteRow(index.row());
        return;
    }
    activateRow(index.row());
}

void RowList::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index
        = event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    if (!index.isValid() || !rowDeletable(index.row())) {
        // The owner's menu opens instead.
        event->ignore();
        return;
    }
    setCurrentIndex(index);
    QMenu menu(this);
    const int row = index.row();
    menu.addAction(deleteActionName(), this, [this, row] { deleteRow(row); });
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
        ? event->globalPos()
        : viewport()->mapToGlobal(visualRect(index).center());
    menu.exec(at);
}

void RowList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    // Screen readers follow the keyboard from row to row.
    if (hasFocus() && current.isValid())
        platform::qt::notifyChildFocused(this, current.row());
}

} // namespace corvane::openings::ui
