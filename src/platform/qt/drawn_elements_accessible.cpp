#include "platform/qt/drawn_elements_accessible.h"

#include "platform/qt/accessible_children.h"
#include "platform/qt/in_sight.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QWidget>

namespace corvane::platform::qt {

namespace {

    DrawnElements* hostOf(QWidget* widget)
    {
        return dynamic_cast<DrawnElements*>(widget);
    }

    // One drawn element. It refers to its index, not to an element object, because the widget
    // rebuilds its elements whenever what it shows changes.
    class DrawnElementAccessible : public platform::qt::AccessibleLeaf,
                                   public QAccessibleActionInterface {
    public:
        DrawnElementAccessible(QWidget* widget, int index)
            : AccessibleLeaf(widget)
            , index_(index)
        {
        }

        bool isValid() const override
        {
            // A widget being destroyed is no longer a DrawnElements.
            return host() != nullptr && index_ < host()->elementCount();
        }

        QString text(QAccessible::Text kind) const override
        {
            if (!isValid() || kind != QAccessible::Name)
                return {};
            return host()->elementName(index_);
        }

        // Where it shows: the part in sight, so that a reader's pointer sent to its middle meets
        // it, not a scroll bar or the tab bar over the rest.
        QRect rect() const override
        {
            if (!isValid())
                return {};
            const QRect local = host()->elementRect(index_);
            const QRect seen = partInSight(owner(), local);
            const QRect shown = seen.isEmpty() ? local : seen;
            return QRect(owner()->mapToGlobal(shown.topLeft()), shown.size());
        }
        QAccessible::Role role() const override
        {
            return isValid() ? host()->elementRole(index_) : QAccessible::NoRole;
        }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            if (!isValid())
                return state;
            // An element shows only while its widget does: a board on a tab not shown, not yet
            // opened or under another screen reads as hidden; one scrolled out of view, or cut
            // by more than half, as off screen.
            const QRect local = host()->elementRect(index_);
            state.invisible = !owner()->isVisible() || local.isEmpty();
            state.offscreen = state.invisible || !showsInSight(owner(), local);
            state.focusable = host()->elementPressable(index_);
            state.focused = owner()->hasFocus() && host()->focusedElement() == index_;
            state.readOnly = !state.focusable;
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
            if (!isValid() || !host()->elementPressable(index_))
                return {};
            return { pressAction() };
        }
        void doAction(const QString& actionName) override
        {
            if (actionName == pressAction() && !actionNames().isEmpty())
                host()->pressElement(index_);
        }
        QStringList keyBindingsForAction(const QString&) const override { return {}; }

    private:
        DrawnElements* host() const { return owner() ? hostOf(owner()) : nullptr; }

        int index_;
    };

    class DrawnElementsAccessible : public QAccessibleWidget {
    public:
        explicit DrawnElementsAccessible(QWidget* widget)
            : QAccessibleWidget(widget, QAccessible::Pane)
            , drawn_(
                  widget, [widget](int index) { return new DrawnElementAccessible(widget, index); },
                  [this] { return drawnCount(); })
        {
        }

        int childCount() const override { return drawn_.count() + QAccessibleWidget::childCount(); }

        QAccessibleInterface* child(int index) const override
        {
            const int drawn = drawnCount();
            if (index < 0)
                return nullptr;
            if (index >= drawn)
                return QAccessibleWidget::child(index - drawn);
            return drawn_.at(index);
        }

        int indexOfChild(const QAccessibleInterface* child) const override
        {
            const int drawnChild = drawn_.indexOf(child);
            if (drawnChild >= 0)
                return drawnChild;
            const int widgetChild = QAccessibleWidget::indexOfChild(child);
            return widgetChild < 0 ? -1 : drawnCount() + widgetChild;
        }

        QAccessibleInterface* focusChild() const override
        {
            const int focused = host() != nullptr ? host()->focusedElement() : -1;
            if (widget()->hasFocus() && focused >= 0)
                return child(focused);
            return QAccessibleWidget::focusChild();
        }

        // While an element has the keyboard, it reports the focus, not the widget as well. A
        // widget scrolled wholly out of view is off screen.
        QAccessible::State state() const override
        {
            QAccessible::State state
                = platform::qt::leaveFocusToItem(QAccessibleWidget::state(), *this);
            state.offscreen = state.invisible || partInSight(widget(), widget()->rect()).isEmpty();
            return state;
        }

        QAccessibleInterface* childAt(int x, int y) const override
        {
            const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
            for (int i = 0; i < drawnCount(); ++i) {
                if (host()->elementRect(i).contains(local))
                    return child(i);
            }
            return QAccessibleWidget::childAt(x, y);
        }

    private:
        DrawnElements* host() const { return hostOf(widget()); }
        int drawnCount() const { return host() != nullptr ? host()->elementCount() : 0; }

        mutable platform::qt::AccessibleChildren drawn_;
    };

    QAccessibleInterface* drawnElementsFactory(const QString&, QObject* object)
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget != nullptr && hostOf(widget) != nullptr)
            return new DrawnElementsAccessible(widget);
        return nullptr;
    }

} // namespace

void installDrawnElementsAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(drawnElementsFactory);
        return true;
    }();
    (void)installed;
}

void notifyElementFocus(QWidget* widget, int index)
{
    if (auto* drawn = hostOf(widget); drawn != nullptr && index >= 0 && widget->hasFocus())
        bringIntoSight(widget, drawn->elementRect(index));
    platform::qt::notifyChildFocused(widget, index);
}

void notifyElementsChanged(QWidget* widget)
{
    platform::qt::notifyChildrenChanged(widget);
}

void announceToScreenReader(QWidget* widget, const QString& text)
{
    // Setting the description reports the change to the reader, which reads it out.
    widget->setAccessibleDescription(text);
}

} // namespace corvane::platform::qt
