#include "platform/qt/accessible_children.h"

#include <QHash>
#include <QMetaObject>

namespace corvane::platform::qt {

namespace {

    // The lists whose kept items a notice may tell of, by widget.
    QHash<const QWidget*, AccessibleChildren*>& keptLists()
    {
        static QHash<const QWidget*, AccessibleChildren*> lists;
        return lists;
    }

    // What Qt registers for an item: it answers as the item does, and while its list tells a
    // reader that it went it still answers as an item of that list (valid, its parent and role),
    // which the notice needs to name it; the item itself, standing for a place no longer there,
    // answers nothing by then.
    class KeptItem : public QAccessibleInterface {
    public:
        KeptItem(QWidget* list, int index, QAccessibleInterface* item)
            : list_(list)
            , index_(index)
            , item_(item)
            , itemId_(QAccessible::registerAccessibleInterface(item))
        {
        }
        KeptItem(const KeptItem&) = delete;
        KeptItem& operator=(const KeptItem&) = delete;
        // Only Qt deletes an interface, the item too.
        ~KeptItem() override { QAccessible::deleteAccessibleInterface(itemId_); }

        void leave() { leaving_ = true; }
        int index() const { return index_; }

        bool isValid() const override { return leaving_ ? list_ != nullptr : item_->isValid(); }
        QObject* object() const override { return item_->object(); }
        QWindow* window() const override { return item_->window(); }
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
            QAccessible::Relation match) const override
        {
            return item_->relations(match);
        }
        QAccessibleInterface* focusChild() const override { return item_->focusChild(); }
        QAccessibleInterface* childAt(int x, int y) const override { return item_->childAt(x, y); }
        QAccessibleInterface* parent() const override { return item_->parent(); }
        QAccessibleInterface* child(int index) const override { return item_->child(index); }
        int childCount() const override { return item_->childCount(); }
        int indexOfChild(const QAccessibleInterface* child) const override
        {
            return item_->indexOfChild(child);
        }
        QString text(QAccessible::Text kind) const override { return item_->text(kind); }
        void setText(QAccessible::Text kind, const QString& text) override
        {
            item_->setText(kind, text);
        }
        QRect rect() const override { return item_->rect(); }
        QAccessible::Role role() const override { return item_->role(); }
        QAccessible::State state() const override { return item_->state(); }
        QColor foregroundColor() const override { return item_->foregroundColor(); }
        QColor backgroundColor() const override { return item_->backgroundColor(); }
        void* interface_cast(QAccessible::InterfaceType type) override
        {
            return item_->interface_cast(type);
        }

    private:
        QPointer<QWidget> list_;
        int index_;
        QAccessibleInterface* item_;
        QAccessible::Id itemId_;
        bool leaving_ = false;
    };

} // namespace

AccessibleChildren::AccessibleChildren(QWidget* list, Make make, Count count)
    : list_(list)
    , key_(list)
    , make_(std::move(make))
    , count_(std::move(count))
{
    keptLists().insert(key_, this);
}

AccessibleChildren::~AccessibleChildren()
{
    keptLists().remove(key_);
    for (const Kept& kept : kept_) {
        if (kept.id != 0)
            QAccessible::deleteAccessibleInterface(kept.id);
    }
}

int AccessibleChildren::count()
{
    const int now = count_();
    // The first time anything is asked of the items, a reader learns how many there are.
    if (told_ < 0)
        told_ = now;
    return now;
}

QAccessibleInterface* AccessibleChildren::at(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    if (static_cast<int>(kept_.size()) <= index)
        kept_.resize(static_cast<std::size_t>(index) + 1);
    Kept& kept = kept_[static_cast<std::size_t>(index)];
    if (kept.id == 0) {
        QAccessibleInterface* item = make_(index);
        kept.name = item->text(QAccessible::Name);
        kept.id = QAccessible::registerAccessibleInterface(new KeptItem(list_, index, item));
    }
    return QAccessible::accessibleInterface(kept.id);
}

int AccessibleChildren::indexOf(const QAccessibleInterface* child) const
{
    // An item knows its place, so a reader placing each row that came walks no list.
    const auto* item = dynamic_cast<const KeptItem*>(child);
    if (item == nullptr || item->index() >= static_cast<int>(kept_.size()))
        return -1;
    const QAccessible::Id id = kept_[static_cast<std::size_t>(item->index())].id;
    return id != 0 && QAccessible::accessibleInterface(id) == child ? item->index() : -1;
}

void AccessibleChildren::forgetFrom(int index)
{
    while (static_cast<int>(kept_.size()) > index) {
        const QAccessible::Id id = kept_.back().id;
        if (id == 0) {
            kept_.pop_back();
            continue;
        }
        auto* item = static_cast<KeptItem*>(QAccessible::accessibleInterface(id));
        item->leave();
        QAccessibleEvent gone(item, QAccessible::ObjectDestroyed);
        tellReaders(gone);
        kept_.pop_back();
        QAccessible::deleteAccessibleInterface(id);
    }
}

void AccessibleChildren::tellChanges()
{
    pending_ = false;
    const int told = told_;
    const int now = count();
    if (told < 0 || !readersListen())
        return;
    told_ = now;
    if (now != told) {
        // The places past the end went, the last ones alone, newest first; the rest stand.
        forgetFrom(now);
        for (int index = told; index < now; ++index) {
            QAccessibleEvent came(at(index), QAccessible::ObjectCreated);
            tellReaders(came);
        }
        return;
    }
    // The same places, some renamed (a square whose piece moved, a clock): a reader is told of
    // the items it has whose name changed.
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        if (kept_[i].id == 0)
            continue;
        QAccessibleInterface* item = QAccessible::accessibleInterface(kept_[i].id);
        const QString name = item->text(QAccessible::Name);
        if (name == kept_[i].name)
            continue;
        kept_[i].name = name;
        QAccessibleEvent renamed(item, QAccessible::NameChanged);
        tellReaders(renamed);
    }
}

void notifyChildrenChanged(QWidget* widget)
{
    if (!readersListen() || widget == nullptr)
        return;
    // A list without an interface was never seen by a reader.
    AccessibleChildren* kept = keptLists().value(widget);
    if (kept == nullptr || kept->pending_)
        return;
    kept->pending_ = true;
    // Many changes in one turn (a burst of seeks, a rebuilt board) make one notice, read once
    // the changes are done.
    QMetaObject::invokeMethod(
        widget,
        [widget] {
            if (AccessibleChildren* kept = keptLists().value(widget))
                kept->tellChanges();
        },
        Qt::QueuedConnection);
}

void notifyChildFocused(QWidget* widget, int index)
{
    if (!readersListen() || index < 0)
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(index);
    tellReaders(event);
}

QAccessible::State leaveFocusToItem(QAccessible::State state, const QAccessibleInterface& widget)
{
    if (state.focused && focusedItemOf(widget) != nullptr)
        state.focused = false;
    return state;
}

} // namespace corvane::platform::qt
