#include "platform/qt/accessible_children.h"

#include <QHash>
#include <QMetaObject>

#include <algorithm>
#include <cstring>
#include <utility>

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
    // which the notice needs to name it; the item itself, whose row is no longer there, answers
    // nothing by then.
    class KeptItem : public QAccessibleInterface {
    public:
        KeptItem(QWidget* list, RowKey key, QAccessibleInterface* item)
            : list_(list)
            , key_(std::move(key))
            , item_(item)
            , itemId_(QAccessible::registerAccessibleInterface(item))
        {
        }
        KeptItem(const KeptItem&) = delete;
        KeptItem& operator=(const KeptItem&) = delete;
        // Only Qt deletes an interface, the item too.
        ~KeptItem() override { QAccessible::deleteAccessibleInterface(itemId_); }

        void leave() { leaving_ = true; }
        const RowKey& key() const { return key_; }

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
        RowKey key_;
        QAccessibleInterface* item_;
        QAccessible::Id itemId_;
        bool leaving_ = false;
    };

    void tell(QAccessibleInterface* item, QAccessible::Event type)
    {
        QAccessibleEvent event(item, type);
        tellReaders(event);
    }

} // namespace

RowKey numberKey(std::uint64_t number)
{
    RowKey key(sizeof number, '\0');
    std::memcpy(key.data(), &number, sizeof number);
    return key;
}

std::uint64_t keyNumber(const RowKey& key)
{
    std::uint64_t number = 0;
    if (key.size() == sizeof number)
        std::memcpy(&number, key.data(), sizeof number);
    return number;
}

AccessibleChildren::AccessibleChildren(QWidget* list, Rows rows)
    : list_(list)
    , key_(list)
    , rows_(std::move(rows))
    , places_(false)
{
    keptLists().insert(key_, this);
}

AccessibleChildren::AccessibleChildren(QWidget* list, MakePlace make, CountPlaces count)
    : list_(list)
    , key_(list)
    , rows_ { count, [](int index) { return numberKey(static_cast<std::uint64_t>(index)); },
        [count](const RowKey& key) {
            const std::uint64_t index = keyNumber(key);
            return index < static_cast<std::uint64_t>(count()) ? static_cast<int>(index) : -1;
        },
        [make](const RowKey& key) { return make(static_cast<int>(keyNumber(key))); } }
    , places_(true)
{
    keptLists().insert(key_, this);
}

AccessibleChildren::~AccessibleChildren()
{
    keptLists().remove(key_);
    for (const auto& [key, made] : made_)
        QAccessible::deleteAccessibleInterface(made.id);
    for (const QAccessible::Id id : leaving_)
        QAccessible::deleteAccessibleInterface(id);
}

int AccessibleChildren::count()
{
    if (placeBeingTold_ >= 0)
        return placeBeingTold_;
    const int now = rows_.count();
    // From the first time a reader asks how many there are, it is told of what comes.
    if (!read_) {
        read_ = true;
        toldPlaces_ = now;
    }
    return now;
}

QAccessibleInterface* AccessibleChildren::at(int index)
{
    if (index < 0 || index >= rows_.count())
        return nullptr;
    return itemOf(rows_.keyAt(index));
}

QAccessibleInterface* AccessibleChildren::itemOf(const RowKey& key)
{
    auto found = made_.find(key);
    if (found == made_.end()) {
        QAccessibleInterface* item = rows_.make(key);
        Made made;
        if (places_)
            made.name = item->text(QAccessible::Name);
        made.id = QAccessible::registerAccessibleInterface(new KeptItem(list_, key, item));
        found = made_.emplace(key, std::move(made)).first;
    }
    return QAccessible::accessibleInterface(found->second.id);
}

int AccessibleChildren::indexOf(const QAccessibleInterface* child) const
{
    // An item knows its key, so a reader placing each row that came walks no list of items.
    const auto* item = dynamic_cast<const KeptItem*>(child);
    if (item == nullptr)
        return -1;
    const auto found = made_.find(item->key());
    if (found == made_.end() || QAccessible::accessibleInterface(found->second.id) != child)
        return -1;
    return rows_.indexOf(item->key());
}

void AccessibleChildren::came(const RowKey& key)
{
    if (!read_)
        return;
    pending_[key].came = true;
    schedule();
}

void AccessibleChildren::went(const RowKey& key)
{
    pending_.erase(key);
    const auto found = made_.find(key);
    if (found == made_.end())
        return;
    // Its item goes now, so that a row that comes with the same key in this turn gets its own.
    leaving_.push_back(found->second.id);
    made_.erase(found);
    schedule();
}

void AccessibleChildren::moved(const RowKey& key)
{
    // A reader that never read the list holds no places to put right.
    if (!read_ || !made_.contains(key))
        return;
    pending_[key].moved = true;
    schedule();
}

void AccessibleChildren::renamed(const RowKey& key)
{
    if (!made_.contains(key))
        return;
    pending_[key].renamed = true;
    schedule();
}

void AccessibleChildren::replaced()
{
    pending_.clear();
    for (const auto& [key, made] : made_)
        leaving_.push_back(made.id);
    made_.clear();
    replaced_ = read_;
    if (!leaving_.empty() || replaced_)
        schedule();
}

void AccessibleChildren::schedule()
{
    if (scheduled_ || list_ == nullptr)
        return;
    scheduled_ = true;
    // Many changes in one turn (a burst of seeks, a rebuilt board) make one notice, told once
    // the changes are done.
    QMetaObject::invokeMethod(
        list_,
        [list = key_] {
            if (AccessibleChildren* kept = keptLists().value(list))
                kept->tellChanges();
        },
        Qt::QueuedConnection);
}

void AccessibleChildren::findPlaceChanges(int now)
{
    for (auto made = made_.begin(); made != made_.end();) {
        // The places past the end went; the names of the others may have changed.
        if (keyNumber(made->first) >= static_cast<std::uint64_t>(now)) {
            leaving_.push_back(made->second.id);
            made = made_.erase(made);
            continue;
        }
        const QString name
            = QAccessible::accessibleInterface(made->second.id)->text(QAccessible::Name);
        if (name != made->second.name) {
            made->second.name = name;
            pending_[made->first].renamed = true;
        }
        ++made;
    }
    if (read_) {
        for (int index = toldPlaces_; index < now; ++index)
            pending_[numberKey(static_cast<std::uint64_t>(index))].came = true;
    }
    toldPlaces_ = now;
}

void AccessibleChildren::tellLeaving(bool listening)
{
    for (const QAccessible::Id id : std::exchange(leaving_, {})) {
        if (listening) {
            auto* item = static_cast<KeptItem*>(QAccessible::accessibleInterface(id));
            item->leave();
            tell(item, QAccessible::ObjectDestroyed);
        }
        QAccessible::deleteAccessibleInterface(id);
    }
}

void AccessibleChildren::tellChanges()
{
    // Asked first, so that the list answers for its rows as they are now: an item view finds a
    // model put in the place of another here.
    const int count = rows_.count();
    if (places_)
        findPlaceChanges(count);
    const bool listening = readersListen();
    // What went is told first: a reader that keeps the list's items then places each that came
    // among those that stay.
    tellLeaving(listening);
    const auto pending = std::exchange(pending_, {});
    std::vector<std::pair<int, RowKey>> added;
    std::vector<RowKey> renamed;
    if (std::exchange(replaced_, false)) {
        added.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index)
            added.emplace_back(index, rows_.keyAt(index));
    } else {
        for (const auto& [key, change] : pending) {
            const int index = rows_.indexOf(key);
            if (index < 0)
                continue;
            const auto found = made_.find(key);
            // A row that moved goes from where the reader has it and comes back at its place.
            if (change.moved && found != made_.end() && listening)
                tell(QAccessible::accessibleInterface(found->second.id),
                    QAccessible::ObjectDestroyed);
            if (change.came || change.moved)
                added.emplace_back(index, key);
            if (change.renamed && found != made_.end())
                renamed.push_back(key);
        }
    }
    scheduled_ = false;
    if (!listening)
        return;
    // In the order of their places, so that each comes where its place is among those told.
    std::sort(added.begin(), added.end());
    for (const auto& [index, key] : added) {
        QAccessibleInterface* item = itemOf(key);
        // Qt 6.4's bridge gives an added item the list's count as its place: while it is told,
        // the list counts the rows before it, so that the notice carries the item's own place.
        placeBeingTold_ = index;
        tell(item, QAccessible::ObjectCreated);
        placeBeingTold_ = -1;
    }
    for (const RowKey& key : renamed)
        tell(itemOf(key), QAccessible::NameChanged);
}

void notifyChildrenChanged(QWidget* widget)
{
    // A list without an interface was never seen by a reader.
    AccessibleChildren* kept = keptLists().value(widget);
    if (kept == nullptr || !kept->places_ || (!kept->read_ && kept->made_.empty()))
        return;
    kept->schedule();
}

AccessibleChildren* accessibleChildrenOf(const QWidget* list)
{
    return keptLists().value(list);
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
