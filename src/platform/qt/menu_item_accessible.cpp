/*
 * Gives Qt an accessible interface for menu items that open no submenu. Qt asks the factory for an
 * action's interface; the factory finds the menu that holds the action and ties the two together.
 * Readings are taken live from the action and its menu, and a press goes back to the menu as a key
 * event. Descriptions travel as a dynamic property on the action.
 */
#include "platform/qt/menu_item_accessible.h"

#include "platform/qt/accessible_children.h"
#include "platform/qt/menu_text.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace corvane::platform::qt {

namespace {

    constexpr const char* descriptionProperty = "corvaneAccessibleDescription";

    // An action can be attached to several widgets, such as a toolbar and a menu; the first menu
    // among them is taken.
    QMenu* menuOf(const QAction* action)
    {
        for (QObject* holder : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(holder))
                return menu;
        }
        return nullptr;
    }

    // An item of the menu that holds it; it reads nothing once the menu or the item is gone.
    class MenuItemAccessible : public PressableLeaf {
    public:
        MenuItemAccessible(QMenu* menu, QAction* action)
            : PressableLeaf(menu)
            , action_(action)
        {
        }

        bool isValid() const override { return action_ && menu() != nullptr; }
        QObject* object() const override { return action_; }

        QString text(QAccessible::Text kind) const override
        {
            // Texts need the action alone; the place and state also ask the menu, so they test
            // isValid().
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
            // The geometry is in the menu's own coordinates, while a reader expects global ones.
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
            if (!isValid())
                return state;
            state.invisible = !menu()->isVisible() || !action_->isVisible();
            state.disabled = !action_->isEnabled();
            state.focusable = true;
            // The menu's active action counts as focused only while the item can be seen.
            state.focused = !state.invisible && menu()->activeAction() == action_;
            state.checkable = action_->isCheckable();
            state.checked = action_->isChecked();
            return state;
        }

    private:
        QMenu* menu() const { return qobject_cast<QMenu*>(owner()); }

        // Return on the item, as the keyboard gives it: the menu closes before the command runs,
        // so what the command shows takes the keyboard, and a menu waiting in exec() answers the
        // item.
        void press() override
        {
            if (!isValid() || !action_->isEnabled() || action_->isSeparator()
                || !menu()->isVisible())
                return;
            // The menu gives Return to its active action, so this item must be made active first
            // or another one would run.
            menu()->setActiveAction(action_);
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // sendEvent() returns after the menu has handled the key, so the event can live on the
            // stack. No member is read afterwards, as the command may have destroyed the item.
            QCoreApplication::sendEvent(menu(), &key);
        }

        // Becomes null when the action is destroyed, which is what the validity tests rely on.
        QPointer<QAction> action_;
    };

    QAccessibleInterface* menuItemFactory(const QString&, QObject* object)
    {
        auto* action = qobject_cast<QAction*>(object);
        // Returning null leaves the object to Qt's other factories, here for objects that are not
        // actions and for items with a submenu.
        if (action == nullptr || action->menu() != nullptr)
            return nullptr;
        QMenu* menu = menuOf(action);
        return menu != nullptr ? new MenuItemAccessible(menu, action) : nullptr;
    }

} // namespace

void installMenuItemAccessibility()
{
    // The static's initializer runs once however often this is called, so the factory is not
    // registered twice.
    static const bool installed = [] {
        QAccessible::installFactory(menuItemFactory);
        return true;
    }();
    (void)installed;
}

void setMenuItemDescription(QAction& action, const QString& description)
{
    installMenuItemAccessibility();
    action.setProperty(descriptionProperty, description);
}

} // namespace corvane::platform::qt
