#include "console/ui/console_accessible.h"

#include "console/ui/console_view.h"
#include "platform/qt/accessible_children.h"
#include "platform/qt/in_sight.h"
#include "text/visible_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>

namespace corvane::console::ui {

namespace {

    // Which entries the items stand for: item serial `first` + i is drawn entry i. Serials are
    // never used again, so an item whose entry left the screen stays invalid.
    struct ElementWindow {
        std::uint64_t first = 0;
        int count = 0;
        bool holds(std::uint64_t serial) const
        {
            return serial >= first && serial < first + static_cast<std::uint64_t>(count);
        }
    };

    class ConsoleRowAccessible : public platform::qt::AccessibleLeaf,
                                 public QAccessibleActionInterface {
    public:
        ConsoleRowAccessible(
            ConsoleView* view, std::shared_ptr<const ElementWindow> window, std::uint64_t serial)
            : AccessibleLeaf(view)
            , view_(view)
            , window_(std::move(window))
            , serial_(serial)
        {
        }

        bool isValid() const override { return view_ && window_->holds(serial_); }

        // The entry's place among the drawn entries now.
        int index() const { return static_cast<int>(serial_ - window_->first); }

        // Only the name carries the text: a description too would have it read out twice.
        QString text(QAccessible::Text kind) const override
        {
            if (!drawn() || kind != QAccessible::Name)
                return {};
            // The line break that ends an entry is not read out; one inside it, or a tab, is
            // read as its stand-in, as a name that carries one must not pass as two lines.
            std::string_view text = view_->rowText(row());
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.remove_suffix(1);
            return QString::fromStdString(text::oneLineText(text));
        }

        QRect rect() const override
        {
            if (!drawn())
                return {};
            const QRect inViewport = rectInViewport();
            return QRect(view_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
        }
        QAccessible::Role role() const override { return QAccessible::ListItem; }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            // Shown only while the console is (not on a hidden tab, not under a chooser) and the
            // row is inside its scrolled view and the page's.
            state.invisible = !drawn() || !view_->isVisible();
            state.offscreen = state.invisible
                || platform::qt::partInSight(view_->viewport(), rectInViewport()).isEmpty();
            state.readOnly = true;
            state.focusable = true;
            state.focused = drawn() && view_->hasFocus() && view_->currentElement() == index();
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
            if (!drawn())
                return;
            view_->setCurrentElement(index());
            if (name == showMenuAction())
                view_->showMenuForElement(index());
            else if (name == pressAction())
                view_->focusOnElement(index());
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
        // Valid, and its entry is among the rows of the last rebuild.
        bool drawn() const
        {
            return isValid() && index() < static_cast<int>(view_->accessibleRows().size());
        }
        int row() const { return view_->accessibleRows()[static_cast<std::size_t>(index())]; }
        QRect rectInViewport() const
        {
            const QRectF inContent = view_->rowRect(row());
            return inContent.translated(0, -view_->verticalScrollBar()->value()).toRect();
        }

        QPointer<ConsoleView> view_;
        std::shared_ptr<const ElementWindow> window_;
        std::uint64_t serial_;
    };

    class ConsoleAccessible : public QAccessibleWidget {
    public:
        explicit ConsoleAccessible(ConsoleView* view)
            : QAccessibleWidget(view, QAccessible::List)
            , window_(std::make_shared<ElementWindow>())
            , rebuild_(view->rebuildCount())
        {
            window_->count = static_cast<int>(view->accessibleRows().size());
            ids_.resize(static_cast<std::size_t>(window_->count));
        }
        ConsoleAccessible(const ConsoleAccessible&) = delete;
        ConsoleAccessible& operator=(const ConsoleAccessible&) = delete;
        ~ConsoleAccessible() override
        {
            for (const auto id : ids_) {
                if (id != 0)
                    QAccessible::deleteAccessibleInterface(id);
            }
        }

        int childCount() const override { return window_->count; }

        QAccessibleInterface* child(int index) const override
        {
            if (index < 0 || index >= window_->count)
                return nullptr;
            auto& id = ids_[static_cast<std::size_t>(index)];
            if (id == 0)
                id = QAccessible::registerAccessibleInterface(new ConsoleRowAccessible(
                    view(), window_, window_->first + static_cast<std::uint64_t>(index)));
            return QAccessible::accessibleInterface(id);
        }

        QAccessibleInterface* focusChild() const override
        {
            if (!view()->hasFocus() || view()->currentElement() < 0)
                return nullptr;
            return child(view()->currentElement());
        }

        int indexOfChild(const QAccessibleInterface* child) const override
        {
            const auto* row = dynamic_cast<const ConsoleRowAccessible*>(child);
            if (row == nullptr || !row->isValid() || this->child(row->index()) != child)
                return -1;
            return row->index();
        }

        // While a row has the keyboard, it reports the focus, not the console as well.
        QAccessible::State state() const override
        {
            return platform::qt::leaveFocusToItem(QAccessibleWidget::state(), *this);
        }

        // Follows a rebuild: items of entries that went are dropped (a running reader hears of
        // each one it had asked for), those of entries that stayed keep their object, and the
        // reader hears of each entry that came.
        void elementsChanged(const ElementChange& change)
        {
            if (rebuild_ == view()->rebuildCount())
                return;
            rebuild_ = view()->rebuildCount();
            const bool tell = platform::qt::readersListen();
            const std::size_t removed = std::min(change.removedFront, ids_.size());
            for (std::size_t i = 0; i < removed; ++i) {
                if (ids_[i] == 0)
                    continue;
                if (tell) {
                    // Told while the item is still valid, so the reader can place it.
                    QAccessibleEvent gone(
                        QAccessible::accessibleInterface(ids_[i]), QAccessible::ObjectDestroyed);
                    platform::qt::tellReaders(gone);
                }
                QAccessible::deleteAccessibleInterface(ids_[i]);
            }
            ids_.erase(ids_.begin(), ids_.begin() + static_cast<std::ptrdiff_t>(removed));
            window_->first += removed;
            window_->count = static_cast<int>(view()->accessibleRows().size());
            ids_.resize(static_cast<std::size_t>(window_->count));
            if (!tell)
                return;
            if (change.firstRenamed && !ids_.empty() && ids_.front() != 0) {
                QAccessibleEvent renamed(
                    QAccessible::accessibleInterface(ids_.front()), QAccessible::NameChanged);
                platform::qt::tellReaders(renamed);
            }
            // Each entry that came is made and told of: a reader places it by its object.
            const int arrived = static_cast<int>(
                std::min<std::size_t>(change.appended, static_cast<std::size_t>(window_->count)));
            for (int index = window_->count - arrived; index < window_->count; ++index) {
                QAccessibleEvent came(child(index), QAccessible::ObjectCreated);
                platform::qt::tellReaders(came);
            }
        }

    private:
        ConsoleView* view() const { return static_cast<ConsoleView*>(widget()); }

        std::shared_ptr<ElementWindow> window_;
        // The items made so far, by entry; 0 where none was asked for.
        mutable std::deque<QAccessible::Id> ids_;
        // The console's rebuild the items follow.
        int rebuild_;
    };

} // namespace

void installConsoleAccessibility()
{
    platform::qt::installAccessibility<ConsoleView, ConsoleAccessible>();
}

void notifyConsoleElementsChanged(ConsoleView* view, const ElementChange& change)
{
    if (auto* console
        = dynamic_cast<ConsoleAccessible*>(QAccessible::queryAccessibleInterface(view)))
        console->elementsChanged(change);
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
