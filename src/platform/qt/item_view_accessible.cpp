/*
 * Turns the rows of a view's model into list items whose keys can be traced back to a row after
 * the model changes. followModel() runs at construction and again when rows are counted, and
 * connects the model's signals to handlers that report keys to items(). A key comes from the row
 * itself or, failing that, from its place and a generation number; itemIndex() resolves both
 * kinds. Raising the generation makes earlier place keys resolve to -1, which is how a reset, a
 * move or a new layout retires them.
 */
#include "platform/qt/item_view_accessible.h"

#include "platform/qt/keyed_rows.h"

namespace corvane::platform::qt {

namespace {

    // The two kinds of key start apart: a kept key with '=', a place with '#'.
    RowKey keptKey(const QVariant& key)
    {
        return '=' + key.toString().toStdString();
    }

    // The kept key of the row at `index`; empty when it keeps none.
    RowKey keptKeyOf(const QModelIndex& index)
    {
        const QVariant key = index.data(rowKeyRole);
        // Validity decides, not the text: a stored empty string still gives "=", which counts as a
        // kept key, while a row without one gives an empty key.
        return key.isValid() ? keptKey(key) : RowKey();
    }

} // namespace

ItemViewAccessible::ItemViewAccessible(QAbstractItemView* view)
    : ItemListAccessible(view, QAccessible::List)
{
    // With no listener_ yet, this first call only connects and never reaches replaceRows(), so no
    // virtual method of a class still being built is needed.
    followModel();
}

ItemViewAccessible::~ItemViewAccessible() = default;

QAccessibleInterface* ItemViewAccessible::childAt(int x, int y) const
{
    const QPoint inViewport = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = view()->indexAt(inViewport);
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface* ItemViewAccessible::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
}

int ItemViewAccessible::itemCount() const
{
    const QAbstractItemModel* model = followModel();
    return model != nullptr ? model->rowCount() : 0;
}

RowKey ItemViewAccessible::placeKey(int row) const
{
    // The generation fills the upper 32 bits and the row the lower: generation 2, row 5 gives 2 *
    // 4294967296 + 5 = 8589934597, which itemIndex() splits back into 2 and 5.
    return '#' + numberKey(std::uint64_t { generation_ } << 32 | static_cast<std::uint32_t>(row));
}

RowKey ItemViewAccessible::itemKey(int index) const
{
    const RowKey kept = keptKeyOf(model_->index(index, 0));
    return kept.empty() ? placeKey(index) : kept;
}

int ItemViewAccessible::itemIndex(const RowKey& key) const
{
    if (model_ == nullptr || key.empty())
        return -1;
    if (key.front() == '=') {
        // Lists whose rows keep keys are short; their rows are looked through.
        const int rows = model_->rowCount();
        for (int row = 0; row < rows; ++row) {
            // The first match wins, so kept keys must be unique within the model.
            if (keptKeyOf(model_->index(row, 0)) == key)
                return row;
        }
        return -1;
    }
    const std::uint64_t number = keyNumber(key.substr(1));
    const auto row = static_cast<int>(number & 0xffffffffU);
    // A key from an earlier generation is refused even if its row number still exists, since
    // another row may stand there now.
    if (number >> 32 != generation_ || row >= model_->rowCount())
        return -1;
    return row;
}

QAccessibleInterface* ItemViewAccessible::makeRowItem(const RowKey& key) const
{
    return makeItem(itemIndex(key));
}

QAbstractItemModel* ItemViewAccessible::followModel() const
{
    QAbstractItemModel* model = view() != nullptr ? view()->model() : nullptr;
    // A new model can be allocated at the address of a deleted one; model_ has turned null by
    // then, so the equal address alone does not pass as the same model.
    const bool same = model == followed_ && (model == nullptr || model_ != nullptr);
    if (listener_ != nullptr && same)
        return model;
    const bool replacing = listener_ != nullptr;
    // Destroying the former listener drops its connections, so a model no longer followed cannot
    // reach these handlers.
    listener_ = std::make_unique<QObject>();
    model_ = model;
    followed_ = model;
    if (model != nullptr) {
        const ItemViewAccessible* self = this;
        QObject* listener = listener_.get();
        QObject::connect(model, &QAbstractItemModel::rowsInserted, listener,
            [self](const QModelIndex& parent, int first, int last) {
                self->rowsCameOrWent(parent, first, last, &AccessibleChildren::came);
            });
        // Heard before the removal, because the key is read from the row itself and could not be
        // read afterwards.
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, listener,
            [self](const QModelIndex& parent, int first, int last) {
                self->rowsCameOrWent(parent, first, last, &AccessibleChildren::went);
            });
        QObject::connect(model, &QAbstractItemModel::dataChanged, listener,
            [self](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                self->rowsRenamed(topLeft, bottomRight);
            });
        const auto replace = [self] { self->replaceRows(); };
        QObject::connect(model, &QAbstractItemModel::modelReset, listener, replace);
        QObject::connect(model, &QAbstractItemModel::rowsMoved, listener, replace);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, listener, replace);
    }
    // Comes last, so that a call back into followModel() from here finds the new model recorded
    // and returns early.
    if (replacing)
        replaceRows();
    return model;
}

void ItemViewAccessible::rowsCameOrWent(const QModelIndex& parent, int first, int last,
    void (AccessibleChildren::*tell)(const RowKey&)) const
{
    // Only top-level rows are list items, so changes under a parent are ignored.
    if (parent.isValid() || !items().attended())
        return;
    // While rows come the count includes them; while they go it still does.
    const bool atTheEnd = last == model_->rowCount() - 1;
    for (int row = first; row <= last; ++row) {
        RowKey key = keptKeyOf(model_->index(row, 0));
        // A row without a key that comes or goes between others moves every place after it.
        if (key.empty() && !atTheEnd) {
            // Rows 3 to 4 inserted into 10 make 12, and 4 is not 11: the old row 3 is now row 5,
            // so its place key would name another row. One replacement covers the remaining rows
            // too, hence the return.
            replaceRows();
            return;
        }
        (items().*tell)(key.empty() ? placeKey(row) : key);
    }
}

void ItemViewAccessible::rowsRenamed(
    const QModelIndex& topLeft, const QModelIndex& bottomRight) const
{
    if (topLeft.parent().isValid() || !items().attended())
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const RowKey key = keptKeyOf(model_->index(row, 0));
        items().renamed(key.empty() ? placeKey(row) : key);
    }
}

void ItemViewAccessible::replaceRows() const
{
    // Raised before items() is told, so that keys asked for in response already belong to the new
    // generation.
    ++generation_;
    items().replaced();
}

} // namespace corvane::platform::qt
