/*
 * Lets a screen reader walk a QTabBar as a list of tabs. The bar's interface hands out one item
 * per tab from an AccessibleChildren of places, and each item reads its name, rectangle and state
 * from the bar when asked. Pressing an item sets the bar's current index, and the resulting signal
 * tells readers that the selection changed on both tabs concerned. Tabs added, removed or renamed
 * are told through notifyChildrenChanged(), called for the bar.
 */
#include "platform/qt/accessible_tab_bar.h"

#include "platform/qt/accessible_children.h"
#include "platform/qt/in_sight.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>

namespace corvane::platform::qt {

namespace {

    // One tab. It refers to its index, as the tab bar itself does.
    class AccessibleTab : public PressableLeaf {
    public:
        AccessibleTab(QTabBar* bar, int index)
            : PressableLeaf(bar)
            , bar_(bar)
            , index_(index)
        {
        }

        // False once the bar is destroyed, which clears the pointer, or once fewer tabs remain
        // than the index needs. After a middle tab is removed, the item speaks for the tab that
        // took its index.
        bool isValid() const override { return bar_ && index_ < bar_->count(); }

        QString text(QAccessible::Text kind) const override
        {
            if (!isValid())
                return {};
            switch (kind) {
            case QAccessible::Name: {
                const QString name = bar_->accessibleTabName(index_);
                // The ampersand marks the shortcut letter and is not to be read out: "&Games"
                // becomes "Games".
                return name.isEmpty() ? QString(bar_->tabText(index_)).remove(QLatin1Char('&'))
                                      : name;
            }
            case QAccessible::Description:
                return bar_->tabToolTip(index_);
            default:
                return {};
            }
        }

        QRect rect() const override
        {
            if (!isValid())
                return {};
            const QRect tab = bar_->tabRect(index_);
            return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
        }
        QAccessible::Role role() const override { return QAccessible::PageTab; }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            if (!isValid())
                return state;
            const bool current = bar_->currentIndex() == index_;
            state.selectable = true;
            state.selected = current;
            state.focusable = true;
            state.focused = current && bar_->hasFocus();
            state.disabled = !bar_->isTabEnabled(index_);
            state.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
            // A row of tabs scrolled out of a page's view, as a panel's are, is off screen.
            state.offscreen = state.invisible || !showsInSight(bar_, bar_->tabRect(index_));
            return state;
        }

    private:
        void press() override
        {
            // Checked again here because a reader may press an item it has held since before the
            // tab went or was disabled.
            if (isValid() && bar_->isTabEnabled(index_))
                bar_->setCurrentIndex(index_);
        }

        QPointer<QTabBar> bar_;
        int index_;
    };

    class AccessibleTabBar : public QAccessibleWidget {
    public:
        // The connection belongs to the bar and its lambda captures no interface, so it stays
        // valid however long this object lives.
        explicit AccessibleTabBar(QTabBar* bar)
            : QAccessibleWidget(bar, QAccessible::PageTabList)
            , children_(
                  bar, [bar](int index) { return new AccessibleTab(bar, index); },
                  [bar] { return bar->count(); })
        {
            // The reader hears the selection move from the old tab to the new one. The focus
            // moving with it the bar tells itself, once, while it has the keyboard.
            QObject::connect(bar, &QTabBar::currentChanged, bar,
                [bar, previous = bar->currentIndex()](int index) mutable {
                    // Either index is -1 when the bar had or has no current tab, and the previous
                    // one may lie past the end after a removal.
                    for (const int changed : { previous, index }) {
                        if (changed < 0 || changed >= bar->count())
                            continue;
                        QAccessible::State selection;
                        // Names the state that changed, not its new value; a reader asks the tab's
                        // state() for that.
                        selection.selected = true;
                        QAccessibleStateChangeEvent event(bar, selection);
                        event.setChild(changed);
                        QAccessible::updateAccessibility(&event);
                    }
                    previous = index;
                });
        }

        // Asks the kept children rather than the bar: the first call marks the list as read, and
        // while an added tab is being told the answer is that tab's place.
        int childCount() const override { return children_.count(); }

        QAccessibleInterface* child(int index) const override { return children_.at(index); }

        int indexOfChild(const QAccessibleInterface* child) const override
        {
            return children_.indexOf(child);
        }

        QAccessibleInterface* childAt(int x, int y) const override
        {
            const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
            return index < 0 ? nullptr : child(index);
        }

        QAccessibleInterface* focusChild() const override
        {
            // A current index of -1 yields no child.
            return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
        }

        QAccessible::State state() const override
        {
            // Without a current tab the base class's focus state stands, as no tab could report
            // it.
            QAccessible::State state = QAccessibleWidget::state();
            // The selected tab reports the focus, not the bar around it as well.
            if (bar()->currentIndex() >= 0)
                state.focused = false;
            return state;
        }

    private:
        QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }

        // Mutable because the const queries above make and register items on demand.
        mutable AccessibleChildren children_;
    };

} // namespace

// Repeated calls register nothing more, and classes derived from QTabBar are covered too.
void installTabBarAccessibility()
{
    installAccessibility<QTabBar, AccessibleTabBar>();
}

} // namespace corvane::platform::qt
