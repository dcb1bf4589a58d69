/*
 * Drives open menus through Qt's accessibility interfaces, as a screen reader would, and checks
 * both what the items report and what pressing them does. One test reads an item's name,
 * description, state and place while it is disabled, then enables and presses it. The other finds
 * items by name and presses them, in a menu opened by popUpMenu and in one where execMenu blocks
 * until a choice is made.
 */
#include "platform/qt/menu_item_accessible.h"

#include "platform/qt/menu_popup.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace corvane::platform::qt {
namespace {

    TEST(MenuItemAccessible, AScreenReaderHearsWhyAnItemCannotBeChosen)
    {
        QMenu menu;
        int chosen = 0;
        QAction* open = menu.addAction("Find A Game", [&] { ++chosen; });
        QAction* off = menu.addAction("Watch && Broadcast", [&] { ++chosen; });
        off->setEnabled(false);
        setMenuItemDescription(*off, "Not connected to the server.");
        // The menu has to be open with another item active, so that the disabled item's state can
        // be told apart: visible, yet without the focus.
        menu.popup(QPoint(10, 10));
        menu.setActiveAction(open);

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&menu);
        ASSERT_NE(list, nullptr);
        QAccessibleInterface* plain = list->child(0);
        QAccessibleInterface* item = list->child(1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(plain->text(QAccessible::Description), "");
        EXPECT_EQ(item->text(QAccessible::Name), "Watch & Broadcast");
        EXPECT_EQ(item->text(QAccessible::Description), "Not connected to the server.");
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_TRUE(item->state().disabled);
        EXPECT_FALSE(item->state().focused);
        EXPECT_FALSE(item->state().invisible);
        EXPECT_EQ(item->parent(), list);
        // Only the sizes are compared: a reader's rectangle is in screen coordinates, the action's
        // geometry in those of the menu.
        EXPECT_EQ(item->rect().size(), menu.actionGeometry(off).size());

        ASSERT_NE(item->actionInterface(), nullptr);
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(chosen, 0) << "a disabled item does nothing";
        // The interface fetched earlier is kept, so it must follow the action's present state and
        // not that of the time it was made.
        off->setEnabled(true);
        menu.setActiveAction(off);
        EXPECT_TRUE(item->state().focused);
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(chosen, 1);
        EXPECT_FALSE(menu.isVisible()) << "chosen, the menu closes";
    }

    // The item of `menu` a reader finds under the name `name`; null when none.
    QAccessibleInterface* itemNamed(QMenu& menu, const QString& name)
    {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&menu);
        // Going by name spares callers from knowing which index an item has after a section title.
        for (int i = 0; i < list->childCount(); ++i) {
            if (list->child(i)->text(QAccessible::Name) == name)
                return list->child(i);
        }
        return nullptr;
    }

    // A failed ASSERT leaves only this function; the calling test goes on to its own checks.
    void press(QAccessibleInterface* item)
    {
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->actionInterface(), nullptr);
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    // A reader's press on an item is Return on it: the menu is gone before the command runs (what
    // the command shows is not left under the menu), and a menu waiting for its choice answers
    // the item.
    TEST(MenuItemAccessible, APressClosesTheMenuThenRunsTheCommandAsReturnDoes)
    {
        QMenu popped;
        popped.addSection("Options");
        std::vector<bool> shownWhileRunning;
        popped.addAction("Find A Game", [&] { shownWhileRunning.push_back(popped.isVisible()); });
        popped.addAction("Play a Chess Engine");
        popUpMenu(popped, QPoint(10, 10));
        ASSERT_TRUE(popped.isVisible());
        press(itemNamed(popped, "Find A Game"));
        // A single false means that the command ran once, with the menu already hidden, and before
        // the press returned.
        EXPECT_EQ(shownWhileRunning, std::vector<bool> { false });
        EXPECT_FALSE(popped.isVisible());
        press(itemNamed(popped, "Find A Game"));
        EXPECT_EQ(shownWhileRunning.size(), 1u) << "a closed menu's item does nothing";

        QMenu waited;
        waited.addAction("Open");
        QAction* remove = waited.addAction("Delete");
        // execMenu does not return until the menu is done, so the press has to come from a timer
        // that fires while it waits.
        QTimer::singleShot(50, &waited, [&] { press(itemNamed(waited, "Delete")); });
        // Ends the wait if the press chose nothing, so the test fails instead of hanging. As the
        // menu is the timer's context, the timer dies with it when the test ends sooner.
        QTimer::singleShot(2000, &waited, [&] { waited.close(); });
        EXPECT_EQ(execMenu(waited, QPoint(10, 10)), remove);
        EXPECT_FALSE(waited.isVisible());
    }

} // namespace
} // namespace corvane::platform::qt
