#include "platform/qt/menu_popup.h"

#include "platform/qt/menu_item_accessible.h"

#include <QMenu>
#include <QTimer>

namespace corvane::platform::qt {

QAction* firstChoosableAction(const QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator())
            return action;
    }
    return nullptr;
}

void popUpMenu(QMenu& menu, const QPoint& at)
{
    installMenuItemAccessibility();
    menu.popup(at);
    // Set once the menu is shown, so that the item's focus reaches the screen reader.
    menu.setActiveAction(firstChoosableAction(menu));
}

QAction* execMenu(QMenu& menu, const QPoint& at)
{
    installMenuItemAccessibility();
    // exec() only returns when the menu closes: the item is made active from its event loop.
    QTimer::singleShot(0, &menu, [&menu] { menu.setActiveAction(firstChoosableAction(menu)); });
    return menu.exec(at);
}

} // namespace corvane::platform::qt
