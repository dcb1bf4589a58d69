#include "platform/qt/menu_item_description.h"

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
            if (title[i] == QLatin1Char('&') && i + 1 < title.size())
                ++i;
            name += title[i];
        }
        return name;
    }

    QMenu* menuOf(const QAction* action)
    {
        for (QObject* holder : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(holder))
                return menu;
        }
        return nullptr;
    }

    class DescribedMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
    public:
        explicit DescribedMenuItem(QAction* action)
            : action_(action)
        {
        }

        bool isValid() const override { return action_ && menuOf(action_) != nullptr; }
        QObject* object() const override { return action_; }
        QWindow* window() const override
        {
            QMenu* menu = isValid() ? menuOf(action_) : nullptr;
            return menu != nullptr ? menu->window()->windowHandle() : nullptr;
        }
        QAccessibleInterface* parent() const override
        {
            QMenu* menu = isValid() ? menuOf(action_) : nullptr;
            return menu != nullptr ? QAccessible::queryAccessibleInterface(menu) : nullptr;
        }
        QAccessibleInterface* child(int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface*) const override { return -1; }
        QAccessibleInterface* childAt(int, int) const override { return nullptr; }
        QAccessibleInterface* focusChild() const override { return nullptr; }
        void setText(QAccessible::Text, const QString&) override { }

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
            QMenu* menu = isValid() ? menuOf(action_) : nullptr;
            if (menu == nullptr)
                return {};
            const QRect place = menu->actionGeometry(action_);
            return QRect(menu->mapToGlobal(place.topLeft()), place.size());
        }
        QAccessible::Role role() const override
        {
            return action_ && action_->isSeparator() ? QAccessible::Separator
                                                     : QAccessible::MenuItem;
        }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            QMenu* menu = isValid() ? menuOf(action_) : nullptr;
            if (menu == nullptr)
                return state;
            state.invisible = !menu->isVisible() || !action_->isVisible();
            state.disabled = !action_->isEnabled();
            state.focusable = true;
            state.focused = menu->activeAction() == action_;
            state.checkable = action_->isCheckable();
            state.checked = action_->isChecked();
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
            if (name != pressAction() || !action_ || !action_->isEnabled())
                return;
            QMenu* menu = menuOf(action_);
            action_->trigger();
            if (menu != nullptr)
                menu->close();
        }
        QStringList keyBindingsForAction(const QString&) const override { return {}; }

    private:
        QPointer<QAction> action_;
    };

    void installDescribedMenuItems()
    {
        static const bool installed = [] {
            QAccessible::installFactory(
                [](const QString&, QObject* object) -> QAccessibleInterface* {
                    auto* action = qobject_cast<QAction*>(object);
                    if (action == nullptr || !action->property(descriptionProperty).isValid())
                        return nullptr;
                    return new DescribedMenuItem(action);
                });
            return true;
        }();
        (void)installed;
    }

} // namespace

void setMenuItemDescription(QAction& action, const QString& description)
{
    installDescribedMenuItems();
    action.setProperty(descriptionProperty, description);
}

} // namespace corvane::platform::qt
