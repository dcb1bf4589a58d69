// A widget that screen readers see as a list of items it draws itself (rows, discs), items with
// no widget of their own. An item stands for a place in the list, so it always names what is
// drawn there now; the items asked for are registered once and released with the list.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace corvane::platform::qt {

class ItemListAccessible : public QAccessibleWidget {
public:
    ItemListAccessible(QWidget* widget, QAccessible::Role role);
    ~ItemListAccessible() override;

    // childCount() says how many places there are now.
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Tell a running screen reader that the items of `widget` changed, or that the keyboard
    // moved to the item at `index`.
    static void itemsChanged(QWidget* widget);
    static void itemFocused(QWidget* widget, int index);

protected:
    // A new item for the place `index`.
    virtual QAccessibleInterface* makeItem(int index) const = 0;

private:
    mutable std::vector<QAccessible::Id> items_;
};

// One item of such a list: no object and no children of its own, the list as its parent. It
// follows its list's widget and tells nothing once that is gone.
class ListItemAccessible : public QAccessibleInterface {
public:
    explicit ListItemAccessible(QWidget* list)
        : list_(list)
    {
    }

    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

protected:
    // Null once the widget is gone.
    QWidget* list() const { return list_; }

private:
    QPointer<QWidget> list_;
};

// Registers, once per process, the factory that gives every widget of type View its accessible
// interface of type Interface.
template <class View, class Interface> void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* view = qobject_cast<View*>(object))
                return new Interface(view);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}

} // namespace corvane::platform::qt
