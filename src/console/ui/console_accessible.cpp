#include "console/ui/console_accessible.h"

#include "console/ui/console_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>

#include <vector>

namespace corvane::console::ui {

namespace {

    // One drawn entry. It refers to its place in the list, not to a row object, because the rows
    // are made again on every rebuild.
    class ConsoleRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
    public:
        ConsoleRowAccessible(ConsoleView* view, int index)
            : view_(view)
            , index_(index)
        {
        }

        bool isValid() const override
        {
            return view_ && index_ < static_cast<int>(view_->accessibleRows().size());
        }
        QObject* object() const override { return nullptr; }
        QWindow* window() const override { return view_ ? view_->windowHandle() : nullptr; }
        QAccessibleInterface* parent() const override
        {
            return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
        }
        QAccessibleInterface* child(int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface*) const override { return -1; }
        QAccessibleInterface* childAt(int, int) const override { return nullptr; }
        QAccessibleInterface* focusChild() const override { return nullptr; }

        // Only the name carries the text: a description too would have it read out twice.
        QString text(QAccessible::Text kind) const override
        {
            if (!isValid() || kind != QAccessible::Name)
                return {};
            return QString::fromStdString(view_->rowText(row()));
        }
        void setText(QAccessible::Text, const QString&) override { }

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
        {
        }

        ~ConsoleAccessible() override
        {
            for (const auto id : children_)
                QAccessible::deleteAccessibleInterface(id);
        }

        int childCount() const override
        {
            return static_cast<int>(view()->accessibleRows().size());
        }

        QAccessibleInterface* child(int index) const override
        {
            if (index < 0 || index >= childCount())
                return nullptr;
            while (static_cast<int>(children_.size()) <= index) {
                const int next = static_cast<int>(children_.size());
                children_.push_back(QAccessible::registerAccessibleInterface(
                    new ConsoleRowAccessible(view(), next)));
            }
            return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
        }

        QAccessibleInterface* focusChild() const override
        {
            if (!view()->hasFocus() || view()->currentElement() < 0)
                return nullptr;
            return child(view()->currentElement());
        }

        int indexOfChild(const QAccessibleInterface* child) const override
        {
            for (std::size_t i = 0; i < children_.size(); ++i) {
                if (QAccessible::accessibleInterface(children_[i]) == child)
                    return static_cast<int>(i);
            }
            return -1;
        }

    private:
        ConsoleView* view() const { return static_cast<ConsoleView*>(widget()); }

        mutable std::vector<QAccessible::Id> children_;
    };

    QAccessibleInterface* consoleFactory(const QString&, QObject* object)
    {
        if (auto* view = qobject_cast<ConsoleView*>(object))
            return new ConsoleAccessible(view);
        return nullptr;
    }

} // namespace

void installConsoleAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(consoleFactory);
        return true;
    }();
    (void)installed;
}

void notifyConsoleRowsChanged(ConsoleView* view)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(view, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void focusConsoleElement(ConsoleView* view, int element)
{
    if (!QAccessible::isActive() || element < 0)
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(element);
    QAccessible::updateAccessibility(&event);
}

void announceConsoleFocus(ConsoleView* view, const QString& announcement)
{
    // Setting the description reports the change to the reader, which reads it out.
    view->setAccessibleDescription(announcement);
}

} // namespace corvane::console::ui
