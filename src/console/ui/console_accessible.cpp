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

namespace corvane::console::ui {

namespace {

    using platform::qt::keyNumber;
    using platform::qt::numberKey;

    // A drawn entry, known by its serial: it reads that entry while the entry is drawn.
    class ConsoleRowAccessible : public platform::qt::AccessibleLeaf,
                                 public QAccessibleActionInterface {
    public:
        ConsoleRowAccessible(ConsoleView* view, std::uint64_t serial)
            : AccessibleLeaf(view)
            , view_(view)
            , serial_(serial)
        {
        }

        bool isValid() const override { return view_ && drawn(); }

        // The entry's place among the drawn entries now.
        int index() const { return static_cast<int>(serial_ - view_->firstElementSerial()); }

        // Only the name carries the text: a description too would have it read out twice.
        QString text(QAccessible::Text kind) const override
        {
            if (!isValid() || kind != QAccessible::Name)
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
            if (!isValid())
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
            state.invisible = !isValid() || !view_->isVisible();
            state.offscreen = state.invisible
                || platform::qt::partInSight(view_->viewport(), rectInViewport()).isEmpty();
            state.readOnly = true;
            state.focusable = true;
            state.focused = isValid() && view_->hasFocus() && view_->currentElement() == index();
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
        // Its entry is among the entries of the last rebuild.
        bool drawn() const
        {
            return serial_ >= view_->firstElementSerial()
                && serial_ - view_->firstElementSerial() < view_->accessibleRows().size();
        }
        int row() const { return view_->accessibleRows()[static_cast<std::size_t>(index())]; }
        QRect rectInViewport() const
        {
            const QRectF inContent = view_->rowRect(row());
            return inContent.translated(0, -view_->verticalScrollBar()->value()).toRect();
        }

        QPointer<ConsoleView> view_;
        std::uint64_t serial_;
    };

    class ConsoleAccessible : public QAccessibleWidget {
    public:
        explicit ConsoleAccessible(ConsoleView* view)
            : QAccessibleWidget(view, QAccessible::List)
            , entries_(view,
                  { [this] { return entryCount(); },
                      [this](int index) {
                          return numberKey(this->view()->firstElementSerial()
                              + static_cast<std::uint64_t>(index));
                      },
                      [this](const platform::qt::RowKey& key) { return indexOf(keyNumber(key)); },
                      [this](const platform::qt::RowKey& key) -> QAccessibleInterface* {
                          return new ConsoleRowAccessible(this->view(), keyNumber(key));
                      } })
        {
        }

        int childCount() const override { return entries_.count(); }
        QAccessibleInterface* child(int index) const override { return entries_.at(index); }
        int indexOfChild(const QAccessibleInterface* child) const override
        {
            return entries_.indexOf(child);
        }

        QAccessibleInterface* focusChild() const override
        {
            if (!view()->hasFocus() || view()->currentElement() < 0)
                return nullptr;
            return child(view()->currentElement());
        }

        // While a row has the keyboard, it reports the focus, not the console as well.
        QAccessible::State state() const override
        {
            return platform::qt::leaveFocusToItem(QAccessibleWidget::state(), *this);
        }

    private:
        ConsoleView* view() const { return static_cast<ConsoleView*>(widget()); }
        int entryCount() const { return static_cast<int>(view()->accessibleRows().size()); }
        int indexOf(std::uint64_t serial) const
        {
            const std::uint64_t first = view()->firstElementSerial();
            return serial >= first && serial - first < static_cast<std::uint64_t>(entryCount())
                ? static_cast<int>(serial - first)
                : -1;
        }

        mutable platform::qt::AccessibleChildren entries_;
    };

} // namespace

void installConsoleAccessibility()
{
    platform::qt::installAccessibility<ConsoleView, ConsoleAccessible>();
}

void notifyConsoleElementsChanged(ConsoleView* view, const ElementChange& change)
{
    // Only the entries that went and came are told of; the rest keep their serials and items.
    platform::qt::AccessibleChildren* entries = platform::qt::accessibleChildrenOf(view);
    if (entries == nullptr || !entries->attended())
        return;
    const std::uint64_t first = view->firstElementSerial();
    for (std::uint64_t serial = first - change.removedFront; serial < first; ++serial)
        entries->went(numberKey(serial));
    const std::uint64_t end = first + view->accessibleRows().size();
    if (change.firstRenamed && end > first)
        entries->renamed(numberKey(first));
    for (std::uint64_t serial = end - std::min<std::uint64_t>(change.appended, end - first);
         serial < end; ++serial)
        entries->came(numberKey(serial));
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
