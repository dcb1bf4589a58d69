// The accessibility items of a widget that draws its own parts (console rows, tabs): one item per
// index, made the first time a reader asks for it, registered with Qt and kept until the widget's
// interface goes. Items refer to their index, so they stay valid as the parts change. Also the
// one-time registration of such a widget's own interface, and the notices a running screen reader
// needs when the items change or the keyboard moves between them.
#pragma once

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

class AccessibleChildren {
public:
    using Make = std::function<QAccessibleInterface*(int index)>;

    explicit AccessibleChildren(Make make)
        : make_(std::move(make))
    {
    }
    AccessibleChildren(const AccessibleChildren&) = delete;
    AccessibleChildren& operator=(const AccessibleChildren&) = delete;
    ~AccessibleChildren()
    {
        for (const auto id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The item of `index`, or none outside 0 to count - 1.
    QAccessibleInterface* at(int index, int count)
    {
        if (index < 0 || index >= count)
            return nullptr;
        while (static_cast<int>(ids_.size()) <= index)
            ids_.push_back(
                QAccessible::registerAccessibleInterface(make_(static_cast<int>(ids_.size()))));
        return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
    }

    int indexOf(const QAccessibleInterface* child) const
    {
        for (std::size_t i = 0; i < ids_.size(); ++i) {
            if (QAccessible::accessibleInterface(ids_[i]) == child)
                return static_cast<int>(i);
        }
        return -1;
    }

private:
    Make make_;
    std::vector<QAccessible::Id> ids_;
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

// Where the notices below go: to the platform's screen-reader bridge while a reader listens, or
// to a listener set here instead (a test's stand-in for a reader: Qt tells nothing while no
// reader listens, and the offscreen platform has none). Returns the listener it replaces.
using NoticeListener = std::function<void(QAccessibleEvent&)>;
NoticeListener listenToNotices(NoticeListener listener);

// The items of `widget` were added, removed or renamed. A running reader hears of it once the
// event loop turns, once however many changes came before: of each renamed item when their number
// stayed the same, else of the new list as one notice, without reading its items.
void notifyChildrenChanged(QWidget* widget);
// The keyboard moved to the item at `index` of `widget`; nothing for -1.
void notifyChildFocused(QWidget* widget, int index);

} // namespace corvane::platform::qt
