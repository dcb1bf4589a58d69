/*
 * Works a list through Qt's accessibility interfaces, as a screen reader would, in place of mouse
 * and keys. An action on a row's item changes the list's selection and then reaches the owner's
 * callback with the row number, and the focus that items report is compared with where the
 * keyboard focus really is.
 */
#include "console/ui/row_toggles.h"

#include "support/accessible_tree.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

namespace corvane::console::ui {
namespace {

    // A reader's press and Toggle flip a row as a click does, and the owner hears it; the current
    // row reports the focus only while the list has the keyboard.
    TEST(RowToggles, AReaderTogglesRowsAndFindsTheFocusWhereTheKeyboardIs)
    {
        QWidget window;
        // The window owns the list, the button and the layout through Qt's parent links, so
        // nothing here is deleted by hand.
        auto* list = new QListWidget(&window);
        list->setAccessibleName("Channels");
        for (const char* row : { "one", "two", "three" })
            list->addItem(row);
        auto* button = new QPushButton("Go", &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(button);
        std::vector<int> heard;
        reportRowToggles(list, [&heard](int row) { heard.push_back(row); });
        window.show();
        QApplication::setActiveWindow(&window);
        // Keyboard focus exists only in an active window, so the focus checks below would mean
        // nothing without this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
        ASSERT_EQ(rows->childCount(), 3);
        QAccessibleInterface* two = rows->child(1);
        EXPECT_EQ(two->text(QAccessible::Name), "two");
        two->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(list->item(1)->isSelected());
        EXPECT_TRUE(two->state().selected);
        two->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_FALSE(list->item(1)->isSelected());
        // Press selected row 1 and Toggle cleared it again. The callback gets the row both times,
        // not whether it is now selected.
        EXPECT_EQ(heard, (std::vector<int> { 1, 1 }));

        list->setFocus();
        // NoUpdate moves the current row without selecting it, so the focus seen next cannot come
        // from a selection.
        list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
        QApplication::processEvents();
        EXPECT_TRUE(rows->child(2)->state().focused);
        button->setFocus();
        QApplication::processEvents();
        // Row 2 is still the list's current row, but with the keyboard on the button it must no
        // longer report the focus. The button is the only item left in the result.
        const QStringList focused = corvane::testing::focusedItems(&window);
        EXPECT_EQ(focused, QStringList { "Go (" + QString::number(QAccessible::Button) + ")" })
            << focused.join(", ").toStdString();
    }

} // namespace
} // namespace corvane::console::ui
