/*
 * Gives an accessible interface to those menu actions that had a description set, and leaves
 * others to Qt's remaining factories. The description is a dynamic property on the action: it both
 * marks the action for the factory and supplies the text read out. Setting the first one registers
 * the factory. The interface then reads the action and its menu live, and a press triggers the
 * action and closes the menu.
 */
#include "platform/qt/menu_item_description.h"

#include "platform/qt/accessible_children.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace corvane::platform::qt {

namespace {

    constexpr const char* descriptionProperty = "corvaneAccessibleDescription";

    // A lone "&" marks the mnemonic that follows; a doubled one is the ampersand itself.
    QString withoutMnemonicMarks(const QString& title)
    {
        QString name;
        for (qsizetype i = 0; i < title.size(); ++i) {
            // Skipping the mark and adding what follows handles both cases: "&Open && Close"
            // becomes "Open & Close". A mark at the very end has nothing after it and is kept.
            if (title[i] == QLatin1Char('&') && i + 1 < title.size())
                ++i;
            name += title[i];
        }
        return name;
    }

    // Takes the first menu among the widgets the action was added to; an action in no menu gives
    // null, and so no interface.
    QMenu* menuOf(const QAction* action)
    {
        for (QObject* holder : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(holder))
                return menu;
        }
        return nullptr;
    }

    // An item of the menu that holds it; it reads nothing once the menu or the item is gone.
    class DescribedMenuItem : public PressableLeaf {
    public:
        DescribedMenuItem(QMenu* menu, QAction* action)
            : PressableLeaf(menu)
            , action_(action)
        {
        }

        // Both must be alive: the place and state are worked out from the menu as well as the
        // action.
        bool isValid() const override { return action_ && menu() != nullptr; }
        QObject* object() const override { return action_; }

        QString text(QAccessible::Text kind) const override
        {
            if (!action_)
                return {};
            switch (kind) {
            case QAccessible::Name:
                return withoutMnemonicMarks(action_->text());
            case QAccessible::Description:
                return action_->property(descriptionProperty).toString();
            case QAccessible::Accelerator:
                return action_->shortcut().toString(QKeySequence::NativeText);
            default:
                return {};
            }
        }
        QRect rect() const override
        {
            if (!isValid())
                return {};
            // Moved from the menu's coordinates to global ones; the size needs no change.
            const QRect place = menu()->actionGeometry(action_);
            return QRect(menu()->mapToGlobal(place.topLeft()), place.size());
        }
        QAccessible::Role role() const override
        {
            return action_ && action_->isSeparator() ? QAccessible::Separator
                                                     : QAccessible::MenuItem;
        }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            // A default state is returned once either is gone, before anything is asked of them.
            if (!isValid())
                return state;
            state.invisible = !menu()->isVisible() || !action_->isVisible();
            state.disabled = !action_->isEnabled();
            state.focusable = true;
            state.focused = menu()->activeAction() == action_;
            state.checkable = action_->isCheckable();
            state.checked = action_->isChecked();
            return state;
        }

    private:
        QMenu* menu() const { return qobject_cast<QMenu*>(owner()); }

        void press() override
        {
            // trigger() does nothing on a disabled action, but the menu would still close;
            // stopping here leaves it open.
            if (!isValid() || !action_->isEnabled())
                return;
            QMenu* holder = menu();
            action_->trigger();
            holder->close();
        }

        // Does not own the action and turns null when it is destroyed.
        QPointer<QAction> action_;
    };

    void installDescribedMenuItems()
    {
        // Registers the factory on the first call only; later calls find the static already set.
        static const bool installed = [] {
            // The return type is spelled out because the returns differ in type, a null and a
            // pointer to the item, and could not be deduced as one.
            QAccessible::installFactory(
                [](const QString&, QObject* object) -> QAccessibleInterface* {
                    auto* action = qobject_cast<QAction*>(object);
                    // Tests that the property exists, not that it has text: an action given an
                    // empty description is still read through this interface.
                    if (action == nullptr || !action->property(descriptionProperty).isValid())
                        return nullptr;
                    QMenu* menu = menuOf(action);
                    return menu != nullptr ? new DescribedMenuItem(menu, action) : nullptr;
                });
            return true;
        }();
        (void)installed;
    }

} // namespace

void setMenuItemDescription(QAction& action, const QString& description)
{
    // The factory is registered before the property is set, so it is in place by the time the
    // action carries a description.
    installDescribedMenuItems();
    action.setProperty(descriptionProperty, description);
}

} // namespace corvane::platform::qt
