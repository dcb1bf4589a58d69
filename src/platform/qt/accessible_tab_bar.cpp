#include "platform/qt/accessible_tab_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>

#include <vector>

namespace corvane::platform::qt {

namespace {

    // One tab. It refers to its index, as the tab bar itself does.
    class AccessibleTab : public QAccessibleInterface, public QAccessibleActionInterface {
    public:
        AccessibleTab(QTabBar* bar, int index)
            : bar_(bar)
            , index_(index)
        {
        }

        bool isValid() const override { return bar_ && index_ < bar_->count(); }
        QObject* object() const override { return nullptr; }
        QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
        QAccessibleInterface* parent() const override
        {
            return bar_ ? QAccessible::queryAccessibleInterface(bar_) : nullptr;
        }
        QAccessibleInterface* child(int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface*) const override { return -1; }
        QAccessibleInterface* childAt(int, int) const override { return nullptr; }
        QAccessibleInterface* focusChild() const override { return nullptr; }

        QString text(QAccessible::Text kind) const override
        {
            if (!isValid())
                return {};
            switch (kind) {
            case QAccessible::Name: {
                const QString name = bar_->accessibleTabName(index_);
                return name.isEmpty() ? QString(bar_->tabText(index_)).remove(QLatin1Char('&'))
                                      : name;
            }
            case QAccessible::Description:
                return bar_->tabToolTip(index_);
            default:
                return {};
            }
        }
        void setText(QAccessible::Text, const QString&) override { }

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
            return state;
        }

        void* interface_cast(QAccessible::InterfaceType type) override
        {
            return type == QAccessible::ActionInterface
                ? static_cast<QAccessibleActionInterface*>(this)
                : nullptr;
        }
        QStringList actionNames() const override { return { pressAction() }; }
        void doAction(const QString& name) override
        {
            if (isValid() && name == pressAction() && bar_->isTabEnabled(index_))
                bar_->setCurrentIndex(index_);
        }
        QStringList keyBindingsForAction(const QString&) const override { return {}; }

    private:
        QPointer<QTabBar> bar_;
        int index_;
    };

    class AccessibleTabBar : public QAccessibleWidget {
    public:
        explicit AccessibleTabBar(QTabBar* bar)
            : QAccessibleWidget(bar, QAccessible::PageTabList)
        {
            // The reader hears the selection move from the old tab to the new one.
            QObject::connect(bar, &QTabBar::currentChanged, bar,
                [bar, previous = bar->currentIndex()](int index) mutable {
                    for (const int changed : { previous, index }) {
                        if (changed < 0 || changed >= bar->count())
                            continue;
                        QAccessible::State selection;
                        selection.selected = true;
                        QAccessibleStateChangeEvent event(bar, selection);
                        event.setChild(changed);
                        QAccessible::updateAccessibility(&event);
                    }
                    if (index >= 0 && bar->hasFocus()) {
                        QAccessibleEvent focus(bar, QAccessible::Focus);
                        focus.setChild(index);
                        QAccessible::updateAccessibility(&focus);
                    }
                    previous = index;
                });
        }

        ~AccessibleTabBar() override
        {
            for (const auto id : children_)
                QAccessible::deleteAccessibleInterface(id);
        }

        int childCount() const override { return bar()->count(); }

        QAccessibleInterface* child(int index) const override
        {
            if (index < 0 || index >= childCount())
                return nullptr;
            while (static_cast<int>(children_.size()) <= index) {
                const int next = static_cast<int>(children_.size());
                children_.push_back(
                    QAccessible::registerAccessibleInterface(new AccessibleTab(bar(), next)));
            }
            return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
        }

        int indexOfChild(const QAccessibleInterface* child) const override
        {
            for (std::size_t i = 0; i < children_.size(); ++i) {
                if (QAccessible::accessibleInterface(children_[i]) == child)
                    return static_cast<int>(i);
            }
            return -1;
        }

        QAccessibleInterface* childAt(int x, int y) const override
        {
            const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
            return index < 0 ? nullptr : child(index);
        }

        QAccessibleInterface* focusChild() const override
        {
            return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
        }

    private:
        QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }

        mutable std::vector<QAccessible::Id> children_;
    };

    QAccessibleInterface* tabBarFactory(const QString&, QObject* object)
    {
        if (auto* bar = qobject_cast<QTabBar*>(object))
            return new AccessibleTabBar(bar);
        return nullptr;
    }

} // namespace

void installTabBarAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(tabBarFactory);
        return true;
    }();
    (void)installed;
}

} // namespace corvane::platform::qt
