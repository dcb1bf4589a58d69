// The accessibility items of a widget that draws its own parts, made the first time a reader asks
// for one, registered with Qt and kept while their part stays, and the notices a running screen
// reader needs when the parts change or the keyboard moves between them. Two kinds of parts:
// rows, each keyed by what it shows (a seek's number, a console entry's serial), which come, go
// and move in the middle of their list and are told so by the list; and places (a board's
// squares, the tabs), keyed by their index, which stay while their content changes, so that a
// reader is told of places past the end that came or went and of places renamed. Also the
// one-time registration of such a widget's own interface.
#pragma once

#include "platform/qt/reader_notices.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace corvane::platform::qt {

// An item without items of its own, inside the interface of the widget that draws it; items
// derive from it and say what they are.
class AccessibleLeaf : public QAccessibleInterface {
public:
    explicit AccessibleLeaf(QWidget* owner)
        : owner_(owner)
    {
    }

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override { }

protected:
    QWidget* owner() const { return owner_; }

private:
    QPointer<QWidget> owner_;
};

// A leaf a reader can press: its one action is the press action, which calls press().
class PressableLeaf : public AccessibleLeaf, public QAccessibleActionInterface {
public:
    using AccessibleLeaf::AccessibleLeaf;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    virtual void press() = 0;
};

// What a row is: a few bytes that stay the row's own while it stays in its list, and are never
// another row's meanwhile.
using RowKey = std::string;
// The key of a row known by a number (a serial, a place).
RowKey numberKey(std::uint64_t number);
// The number of such a key; 0 for any other key.
std::uint64_t keyNumber(const RowKey& key);

// The items of a list kept for readers, each behind a handle registered with Qt, so that a notice
// can still name an item that went. Nothing is made or kept for a row no reader asked about; a
// change costs the rows it changed. The list tells of each row that came, went, moved or was
// renamed as it happens; once the event loop turns, a reader that has read the list hears of it:
// first each item it has that went or moved, as removed, then each row that came or moved, as
// added, in the order of their places, each notice naming the row's own item; then each item
// renamed. A reader that never read the list hears only of the items it has: it reads the rest
// when it turns to the list.
class AccessibleChildren {
public:
    // What a list of rows answers of them now.
    struct Rows {
        std::function<int()> count;
        std::function<RowKey(int index)> keyAt;
        // The place of the row with that key; -1 when it is not in the list.
        std::function<int(const RowKey& key)> indexOf;
        // A new item for the row with that key, which is in the list.
        std::function<QAccessibleInterface*(const RowKey& key)> make;
    };
    // A list of rows.
    AccessibleChildren(QWidget* list, Rows rows);

    using MakePlace = std::function<QAccessibleInterface*(int index)>;
    using CountPlaces = std::function<int()>;
    // A list of places, told of with notifyChildrenChanged.
    AccessibleChildren(QWidget* list, MakePlace make, CountPlaces count);

    AccessibleChildren(const AccessibleChildren&) = delete;
    AccessibleChildren& operator=(const AccessibleChildren&) = delete;
    ~AccessibleChildren();

    // How many items there are now, as the list's childCount() answers a reader.
    int count();
    // The item of `index`, or none outside 0 to count - 1.
    QAccessibleInterface* at(int index);
    int indexOf(const QAccessibleInterface* child) const;

    // Whether a reader read how many items there are or holds one of them; till then a change of
    // the rows needs no telling.
    bool attended() const { return read_ || !made_.empty(); }

    // What happened to the row with `key` since the last notice.
    void came(const RowKey& key);
    void went(const RowKey& key);
    // Its place changed, not only by rows that came or went before it.
    void moved(const RowKey& key);
    void renamed(const RowKey& key);
    // Every row went, and those in the list now came.
    void replaced();

private:
    friend void notifyChildrenChanged(QWidget* widget);
    struct Made {
        QAccessible::Id id = 0;
        // A place's name when it was made or last told renamed; empty for a row.
        QString name;
    };
    struct Pending {
        bool came = false;
        bool moved = false;
        bool renamed = false;
    };

    QAccessibleInterface* itemOf(const RowKey& key);
    // Readers hear of it once the event loop turns.
    void schedule();
    void tellChanges();
    void findPlaceChanges(int now);
    void tellLeaving(bool listening);

    // The list, and its address as the notices look it up, which outlives the list.
    QPointer<QWidget> list_;
    const QWidget* key_;
    Rows rows_;
    const bool places_;
    std::unordered_map<RowKey, Made> made_;
    // Items whose rows went, to be told of and released.
    std::vector<QAccessible::Id> leaving_;
    std::unordered_map<RowKey, Pending> pending_;
    bool replaced_ = false;
    // Whether a reader asked how many items there are; till then it has none to be told of.
    bool read_ = false;
    // How many places a reader last heard of.
    int toldPlaces_ = 0;
    // The place of the row told added just now; -1 meanwhile.
    int placeBeingTold_ = -1;
    bool scheduled_ = false;
};

// Registers, once per process, that every widget of type `Widget` is read through `Interface`.
template <typename Widget, typename Interface> void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* widget = qobject_cast<Widget*>(object))
                return new Interface(widget);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}

// The places of `widget` were added, removed or renamed. A running reader that has read them hears
// of it once the event loop turns, once however many changes came before: of each place that came
// or went past the end, and of each item it has whose name changed.
void notifyChildrenChanged(QWidget* widget);
// The kept items of `list`, when a reader has seen the list; null otherwise, and then a change of
// its rows tells nothing.
AccessibleChildren* accessibleChildrenOf(const QWidget* list);
// The keyboard moved to the item at `index` of `widget`; nothing for -1.
void notifyChildFocused(QWidget* widget, int index);

// The state of a widget whose items take the keyboard: while one of them reports the focus, the
// widget does not as well, so a reader finds one focused element.
QAccessible::State leaveFocusToItem(QAccessible::State state, const QAccessibleInterface& widget);

} // namespace corvane::platform::qt
