#include "console/ui/console_accessible.h"

#include "console/ui/console_view.h"
#include "platform/qt/accessible_children.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>

namespace corvane::console::ui {

namespace {

    // One drawn entry. It refers to its place in the list, not to a row object, because the rows
    // are made again on every rebuild.
    class ConsoleRowAccessible : public platform::qt::AccessibleLeaf,
                                 public QAccessibleActionInterface {
    public:
        ConsoleRowAccessible(ConsoleView* view, int index)
            : AccessibleLeaf(view)
            , view_(view)
            , index_(index)
        {
        }

        bool isValid() const override
        {
            return view_ && index_ < static_cast<int>(view_->accessibleRows().size());
        }

        // Only the name carries the text: a description too would have it read out twice.
        QString text(QAccessible::Text kind) const override
        {
            if (!isValid() || kind != QAccessible::Name)
                return {};
            return QString::fromStdString(view_->rowText(row()));
        }

        QRect rect() const override
        {
            if (!isValid())
                return {};
            const QRectF inContent = view_->rowRect(row());
            const QRectF inViewport = inContent.translated(0, -view_->verticalScrollBar()->value());
            return QRect(view_->viewport()->mapToGlobal(inViewport.topLeft().toPoint()),
                inViewport.size().toSize());
        }
        QAccessible::Role role() const override { return QAccessible::ListItem; }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            state.readOnly = true;
            state.focusable = true;
            state.focused = isValid() && view_->hasFocus() && view_->currentElement() == index_;
            return state;
        }

        void* interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::ActionInterface)
                return static_cast<QAccessibleActionInterface*>(this);
            return nullptr;
        }

        // A row's menu, as a right click opens it; "press" focuses on its chat type, as a
        // double click does.
        QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }
        void doAction(const QString& name) override
        {
            if (!isValid())
                return;
            view_->setCurrentElement(index_);
            if (name == showMenuAction())
                view_->showMenuForElement(index_);
            else if (name == pressAction())
                view_->focusOnElement(index_);
        }
        QStringList keyBindingsForAction(const QString& name) const override
        {
            if (name == showMenuAction())
                return { QStringLiteral("Shift+F10") };
            if (name == pressAction())
                return { QStringLiteral("Return") };
            return {};
        }

    private:
        int row() const { return view_->accessibleRows()[static_cast<std::size_t>(index_)]; }

        QPointer<ConsoleView> view_;
        int index_;
    };

    class ConsoleAccessible : public QAccessibleWidget {
    public:
        explicit ConsoleAccessible(ConsoleView* view)
            : QAccessibleWidget(view, QAccessible::List)
            , children_([view](int index) { return new ConsoleRowAccessible(view, index); })
        {
        }

        int childCount() const override
        {
            return static_cast<int>(view()->accessibleRows().size());
        }

        QAccessibleInterface* child(int index) const override
        {
            return children_.at(index, childCount());
        }

        QAccessibleInterface* focusChild() const override
        {
            if (!view()->hasFocus() || view()->currentElement() < 0)
                return nullptr;
            return child(view()->currentElement());
        }

        int indexOfChild(const QAccessibleInterface* child) const override
        {
            return children_.indexOf(child);
        }

    private:
        ConsoleView* view() const { return static_cast<ConsoleView*>(widget()); }

        mutable platform::qt::AccessibleChildren children_;
    };

} // namespace

void installConsoleAccessibility()
{
    platform::qt::installAccessibility<ConsoleView, ConsoleAccessible>();
}

void notifyConsoleRowsChanged(ConsoleView* view)
{
    platform::qt::notifyChildrenChanged(view);
}

void focusConsoleElement(ConsoleView* view, int element)
{
    platform::qt::notifyChildFocused(view, element);
}

void announceConsoleFocus(ConsoleView* view, const QString& announcement)
{
    // Setting the description reports the change to the reader, which reads it out.
    view->setAccessibleDescription(announcement);
}

} // namespace corvane::console::ui
