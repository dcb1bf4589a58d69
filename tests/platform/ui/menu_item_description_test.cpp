/*
 * Attaches a description to a disabled menu item and reads it back through the accessibility
 * interface of the open menu. The same item is then pressed twice through that interface, once
 * disabled and once enabled, to show that the description leaves its name, role, state and action
 * working.
 */
#include "platform/qt/menu_item_description.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace corvane::platform::qt {
namespace {

    TEST(MenuItemDescription, AScreenReaderHearsWhyAnItemCannotBeChosen)
    {
        QMenu menu;
        int chosen = 0;
        QAction* open = menu.addAction("Find A Game", [&] { ++chosen; });
        QAction* off = menu.addAction("Watch && Broadcast", [&] { ++chosen; });
        off->setEnabled(false);
        setMenuItemDescription(*off, "Not connected to the server.");
        menu.popup(QPoint(10, 10));
        menu.setActiveAction(open);

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&menu);
        ASSERT_NE(list, nullptr);
        // Children are taken by index in the order the actions were added; the first has no
        // description set and must report an empty one.
        QAccessibleInterface* plain = list->child(0);
        QAccessibleInterface* item = list->child(1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(plain->text(QAccessible::Description), "");
        // The doubled ampersand in the title stands for one literal ampersand, which is what the
        // reader gets.
        EXPECT_EQ(item->text(QAccessible::Name), "Watch & Broadcast");
        EXPECT_EQ(item->text(QAccessible::Description), "Not connected to the server.");
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_TRUE(item->state().disabled);
        EXPECT_FALSE(item->state().focused);
        EXPECT_FALSE(item->state().invisible);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(item->rect().size(), menu.actionGeometry(off).size());

        ASSERT_NE(item->actionInterface(), nullptr);
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Both items raise the same counter, so zero also rules out that the press reached the
        // active item instead.
        EXPECT_EQ(chosen, 0) << "a disabled item does nothing";
        off->setEnabled(true);
        menu.setActiveAction(off);
        EXPECT_TRUE(item->state().focused);
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(chosen, 1);
        EXPECT_FALSE(menu.isVisible()) << "chosen, the menu closes";
    }

} // namespace
} // namespace corvane::platform::qt
