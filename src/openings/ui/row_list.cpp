/*
 * Keeps the rows in an item model and sends each way of acting on one, whether mouse, keyboard,
 * context menu or screen reader, through activateRow or deleteRow. Those two check the row number
 * and then call what the owner set with setOnActivate and setDeletion. The list never removes a
 * row itself: the owner does so in its callback and hands over the new rows through setRows. Such
 * a callback may destroy the list, so nothing touches a member after it.
 */
#include "openings/ui/row_list.h"

#include "platform/qt/item_view_accessible.h"
#include "platform/qt/keyed_rows.h"
#include "platform/qt/list_note.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/menu_popup.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>

namespace corvane::openings::ui {

namespace {

    using platform::qt::localizedText;

    // Used both to offer the action and to recognise it in doAction, so the two texts cannot drift
    // apart.
    QString deleteActionName()
    {
        return localizedText("Delete");
    }

    class RowAccessible : public platform::qt::ItemViewRowAccessible {
    public:
        using ItemViewRowAccessible::ItemViewRowAccessible;

        QStringList actionNames() const override
        {
            QStringList names = ItemViewRowAccessible::actionNames();
            // The row may have gone while a screen reader still holds this object, so validity is
            // checked before the row number is used.
            if (isValid() && rows()->rowDeletable(row()))
                names << deleteActionName();
            return names;
        }
        void doAction(const QString& name) override
        {
            if (isValid() && name == deleteActionName())
                rows()->deleteRow(row());
            else
                ItemViewRowAccessible::doAction(name);
        }

    protected:
        QString name() const override { return rows()->spokenText(row()); }
        void pressed() override { rows()->activateRow(row()); }

    private:
        // The cast holds because RowListAccessible, which creates these objects, is installed for
        // RowList.
        RowList* rows() const { return static_cast<RowList*>(view()); }
    };

    class RowListAccessible : public platform::qt::ItemViewAccessible {
    public:
        using ItemViewAccessible::ItemViewAccessible;

    protected:
        QAccessibleInterface* makeItem(int index) const override
        {
            return new RowAccessible(view(), index);
        }
    };

} // namespace

RowList::RowList(QWidget* parent)
    : QListView(parent)
    , rows_(new QStandardItemModel(this))
{
    platform::qt::installAccessibility<RowList, RowListAccessible>();
    setModel(rows_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Standard items are editable by default, so without this a double click or an edit key could
    // open a text editor on a row.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    // Lets the view measure one row for all of them, which holds because setRows gives each row
    // the same height.
    setUniformItemSizes(true);
}

void RowList::setRows(const std::vector<Row>& rows, int rowHeight)
{
    // Read before the items are exchanged, since removing the current item would move or clear the
    // index.
    const int current = currentIndex().row();
    // A row is known by all it shows and says; rows that stay keep their items, so a screen
    // reader hears only of those that changed.
    std::vector<QString> shown;
    shown.reserve(rows.size());
    for (const Row& row : rows)
        shown.push_back(QString::fromStdString(row.title + '\n' + row.detail + '\n' + row.spoken));
    platform::qt::setKeyedRows(
        *rows_, platform::qt::keysOfTexts(shown), QSize(0, rowHeight), [&rows](int index) {
            const Row& row = rows[static_cast<std::size_t>(index)];
            auto* item = new QStandardItem(QString::fromStdString(row.title));
            item->setData(QString::fromStdString(row.detail), detailRole);
            item->setData(QString::fromStdString(row.spoken.empty() ? row.title : row.spoken),
                Qt::AccessibleTextRole);
            return item;
        });
    // Restored by number, not by content: with row 4 current and only three rows left, nothing is
    // restored.
    if (current >= 0 && current < rows_->rowCount())
        setCurrentIndex(rows_->index(current, 0));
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
    // Calling the copy keeps the running callable alive even if activate_ is replaced or destroyed
    // meanwhile.
    activate(row);
}

void RowList::setDeletion(std::function<bool(int)> deletable, std::function<void(int)> remove)
{
    deletable_ = std::move(deletable);
    remove_ = std::move(remove);
}

// Accepts any number, including the -1 of an invalid index, and asks the owner only about rows
// that exist. Without both callbacks no row can be deleted.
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
    // The boxes are painted by the delegate and take no space, so a repaint is enough and no new
    // layout is needed.
    viewport()->update();
}

QRect RowList::deleteBox(const QRect& rowRect)
{
    constexpr int kWidth = 90;
    // For a row at 0, 0 that is 400 wide and 48 high, right() is 399, so the box starts at 399 -
    // 90 - 4 = 305 across and 4 down, and measures 90 by 40.
    return QRect(rowRect.right() - kWidth - 4, rowRect.top() + 4, kWidth, rowRect.height() - 8);
}

void RowList::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    platform::qt::paintListNote(*this);
}

void RowList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int row = currentIndex().row();
    // Handled before the base class, which would otherwise treat Space as selection or search
    // input. With no current row the key goes on to it.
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
    // The base class finishes its own handling first, because the action below may replace the
    // rows or destroy the list.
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
    // A menu opened from the keyboard belongs to the current row, wherever the pointer happens to
    // be.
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
    // Captures the row number instead of the model index. deleteRow checks it again, so a list
    // that shrank while the menu was open is not read past its end.
    menu.addAction(deleteActionName(), this, [this, row] { deleteRow(row); });
    // From the keyboard the menu opens at the middle of the row; visualRect is in viewport
    // coordinates, hence the mapping through the viewport.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
        ? event->globalPos()
        : viewport()->mapToGlobal(visualRect(index).center());
    platform::qt::execMenu(menu, at);
}

void RowList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    // Screen readers follow the keyboard from row to row.
    if (hasFocus() && current.isValid())
        platform::qt::notifyChildFocused(this, current.row());
}

} // namespace corvane::openings::ui
