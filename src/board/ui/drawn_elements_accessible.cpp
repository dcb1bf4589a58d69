/*
 * Presents the parts that a widget paints itself, which are not widgets of their own, to screen
 * readers as accessible children. The factory gives a widget that is also a DrawnElements a pane
 * interface, and the pane creates a small interface for an element index once a reader asks for
 * it. Both ask the widget again on each query, so an element's name, rectangle or state is never
 * cached. Drawn elements take the first child numbers and real child widgets follow, a numbering
 * on which the focus notification also relies.
 */
#include "board/ui/drawn_elements_accessible.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace corvane::board::ui {

namespace {

    DrawnElements* hostOf(QWidget* widget)
    {
        // The cast goes by the run-time type, so null and widgets that are not DrawnElements both
        // give null.
        return dynamic_cast<DrawnElements*>(widget);
    }

    // One drawn element. It refers to its index, not to an element object, because the widget
    // rebuilds its elements whenever what it shows changes.
    class DrawnElementAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
    public:
        DrawnElementAccessible(QWidget* widget, int index)
            : widget_(widget)
            , index_(index)
        {
        }

        // Interfaces outlive changes in the element count: when five elements shrink to three,
        // indexes 3 and 4 turn invalid, and they become valid again, for whatever is drawn there,
        // if the count grows back.
        bool isValid() const override
        {
            // A widget being destroyed is no longer a DrawnElements.
            return widget_ && hostOf(widget_) != nullptr
                && index_ < hostOf(widget_)->elementCount();
        }
        // With no QObject behind it, this interface is not removed along with one; the pane
        // deletes it by id.
        QObject* object() const override { return nullptr; }
        QWindow* window() const override
        {
            return widget_ ? widget_->window()->windowHandle() : nullptr;
        }
        QAccessibleInterface* parent() const override
        {
            return widget_ ? QAccessible::queryAccessibleInterface(widget_) : nullptr;
        }
        QAccessibleInterface* child(int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface*) const override { return -1; }
        QAccessibleInterface* childAt(int, int) const override { return nullptr; }
        QAccessibleInterface* focusChild() const override { return nullptr; }

        QString text(QAccessible::Text kind) const override
        {
            if (!isValid() || kind != QAccessible::Name)
                return {};
            return hostOf(widget_)->elementName(index_);
        }
        void setText(QAccessible::Text, const QString&) override { }

        QRect rect() const override
        {
            if (!isValid())
                return {};
            const QRect local = hostOf(widget_)->elementRect(index_);
            // Elements are measured in widget coordinates while readers expect screen coordinates.
            // In a window-less offset of (100, 50), a 30 by 40 element at (10, 20) is reported at
            // (110, 70) with the same size.
            return QRect(widget_->mapToGlobal(local.topLeft()), local.size());
        }
        QAccessible::Role role() const override
        {
            return isValid() ? hostOf(widget_)->elementRole(index_) : QAccessible::NoRole;
        }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            if (!isValid())
                return state;
            const DrawnElements* host = hostOf(widget_);
            state.invisible = host->elementRect(index_).isEmpty();
            state.focusable = host->elementPressable(index_);
            // The host may remember a focused element while the keyboard is elsewhere, so both
            // conditions must hold.
            state.focused = widget_->hasFocus() && host->focusedElement() == index_;
            state.readOnly = !state.focusable;
            return state;
        }

        // Readers reach the press action through this cast; without it the element would be
        // described but could not be pressed.
        void* interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::ActionInterface)
                return static_cast<QAccessibleActionInterface*>(this);
            return nullptr;
        }

        QStringList actionNames() const override
        {
            if (!isValid() || !hostOf(widget_)->elementPressable(index_))
                return {};
            return { pressAction() };
        }
        void doAction(const QString& actionName) override
        {
            // Going through actionNames() checks validity and pressability again, as the element
            // may have changed since the reader fetched its actions.
            if (actionName == pressAction() && !actionNames().isEmpty())
                hostOf(widget_)->pressElement(index_);
        }
        QStringList keyBindingsForAction(const QString&) const override { return {}; }

    private:
        QPointer<QWidget> widget_;
        int index_;
    };

    class DrawnElementsAccessible : public QAccessibleWidget {
    public:
        explicit DrawnElementsAccessible(QWidget* widget)
            : QAccessibleWidget(widget, QAccessible::Pane)
        {
        }

        // Registering handed the element interfaces to Qt's accessibility cache, so they are
        // released by id here rather than deleted directly.
        ~DrawnElementsAccessible() override
        {
            for (const auto id : children_)
                QAccessible::deleteAccessibleInterface(id);
        }

        int childCount() const override { return drawnCount() + QAccessibleWidget::childCount(); }

        // With three drawn elements and two child widgets, index 4 becomes child 1 of the base
        // class. A first request for index 2 creates elements 0, 1 and 2, which keeps each
        // position in children_ equal to the element's index.
        QAccessibleInterface* child(int index) const override
        {
            const int drawn = drawnCount();
            if (index < 0 || index >= childCount())
                return nullptr;
            if (index >= drawn)
                return QAccessibleWidget::child(index - drawn);
            while (static_cast<int>(children_.size()) <= index) {
                const int next = static_cast<int>(children_.size());
                children_.push_back(QAccessible::registerAccessibleInterface(
                    new DrawnElementAccessible(widget(), next)));
            }
            return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
        }

        int indexOfChild(const QAccessibleInterface* child) const override
        {
            for (std::size_t i = 0; i < children_.size(); ++i) {
                if (QAccessible::accessibleInterface(children_[i]) == child)
                    return static_cast<int>(i);
            }
            const int widgetChild = QAccessibleWidget::indexOfChild(child);
            // A miss must stay -1: shifted by three drawn elements it would become 2 and name a
            // drawn element. A found widget child 1 becomes 4, the reverse of child().
            return widgetChild < 0 ? -1 : drawnCount() + widgetChild;
        }

        QAccessibleInterface* focusChild() const override
        {
            const int focused = host() != nullptr ? host()->focusedElement() : -1;
            if (widget()->hasFocus() && focused >= 0)
                return child(focused);
            return QAccessibleWidget::focusChild();
        }

        // The point arrives in screen coordinates and is converted only for the drawn elements;
        // the base class gets it unchanged. Where elements overlap the lowest index wins, and a
        // drawn element wins over a child widget.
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

        mutable std::vector<QAccessible::Id> children_;
    };

    QAccessibleInterface* drawnElementsFactory(const QString&, QObject* object)
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget != nullptr && hostOf(widget) != nullptr)
            return new DrawnElementsAccessible(widget);
        // Null leaves the object to Qt's other factories.
        return nullptr;
    }

} // namespace

void installDrawnElementsAccessibility()
{
    // The static's initializer runs once, so repeated calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(drawnElementsFactory);
        return true;
    }();
    (void)installed;
}

void notifyElementFocus(QWidget* widget, int index)
{
    if (!QAccessible::isActive() || index < 0)
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    // The element index serves directly as the child number because drawn elements come before
    // child widgets.
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void notifyElementsChanged(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    // Reports that the pane's children changed, so that a reader can query them again.
    QAccessibleEvent event(widget, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void announceToScreenReader(QWidget* widget, const QString& text)
{
    // Setting the description reports the change to the reader, which reads it out.
    widget->setAccessibleDescription(text);
}

} // namespace corvane::board::ui
