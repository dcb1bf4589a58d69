// The accessibility items of a widget that draws its own parts (rows, squares, tabs): one item per
// index, made the first time a reader asks for it, registered with Qt and kept until the widget's
// interface goes or the place leaves the list. Items refer to their index, so they stay valid as
// the parts change. Also the one-time registration of such a widget's own interface, and the
// notices a running screen reader needs when the items change or the keyboard moves between them.
#pragma once

#include "platform/qt/reader_notices.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>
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

// The items of a list kept for readers, each behind a handle registered with Qt, so that a notice
// can still name an item that went; what a reader last heard of them (how many, their names) is
// kept with them, to tell it of what came, went or was renamed since.
class AccessibleChildren {
public:
    using Make = std::function<QAccessibleInterface*(int index)>;
    using Count = std::function<int()>;

    // `count` says how many items `list` shows now.
    AccessibleChildren(QWidget* list, Make make, Count count);
    AccessibleChildren(const AccessibleChildren&) = delete;
    AccessibleChildren& operator=(const AccessibleChildren&) = delete;
    ~AccessibleChildren();

    // How many items there are now; the list's childCount() answers through it.
    int count();
    // The item of `index`, or none outside 0 to count - 1.
    QAccessibleInterface* at(int index);
    int indexOf(const QAccessibleInterface* child) const;

private:
    friend void notifyChildrenChanged(QWidget* widget);
    // By index; id 0 where no item was made.
    struct Kept {
        QAccessible::Id id = 0;
        // Its name when it was made or last told renamed.
        QString name;
    };

    void tellChanges();
    void forgetFrom(int index);

    // The list, and its address as the notices look it up, which outlives the list.
    QPointer<QWidget> list_;
    const QWidget* key_;
    Make make_;
    Count count_;
    std::vector<Kept> kept_;
    // How many items a reader last heard of; -1 before anything was asked of them.
    int told_ = -1;
    bool pending_ = false;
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

// The items of `widget` were added, removed or renamed. A running reader that has seen the list
// hears of it once the event loop turns, once however many changes came before: of each item that
// came or went when their number changed (the items stand for places, so the last places came or
// went), else of each item it has whose name changed. A reader that never asked of the items hears
// nothing: it reads them when it turns to the list.
void notifyChildrenChanged(QWidget* widget);
// The keyboard moved to the item at `index` of `widget`; nothing for -1.
void notifyChildFocused(QWidget* widget, int index);

// The state of a widget whose items take the keyboard: while one of them reports the focus, the
// widget does not as well, so a reader finds one focused element.
QAccessible::State leaveFocusToItem(QAccessible::State state, const QAccessibleInterface& widget);

} // namespace corvane::platform::qt
