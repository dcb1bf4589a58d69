#include "seeks/ui/lobby_row_list.h"

#include "seeks/ui/support/panel_test_support.h"

#include <QTest>
#include <gtest/gtest.h>

namespace corvane::seeks::ui {
namespace {

    struct LobbyRowListTest : ::testing::Test {
        LobbyRowListTest()
        {
            list.resize(300, 300);
            list.setRows({ "first", "second", "third" }, 45);
            list.setOnActivate([this](int row) { activated.push_back(row); });
            list.show();
            list.setFocus();
        }
        LobbyRowList list;
        std::vector<int> activated;
    };

    TEST_F(LobbyRowListTest, ArrowsMoveReturnAndSpaceAct)
    {
        list.setCurrentIndex(list.model()->index(0, 0));
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_TRUE(activated.empty()) << "moving only selects";
        QTest::keyClick(&list, Qt::Key_Return);
        QTest::keyClick(&list, Qt::Key_Up);
        QTest::keyClick(&list, Qt::Key_Space);
        EXPECT_EQ(activated, (std::vector<int> { 2, 1 }));
    }

    TEST_F(LobbyRowListTest, AClickAndTheScreenReadersPressAct)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
            list.visualRect(list.model()->index(1, 0)).center());
        EXPECT_TRUE(testing::pressRowAccessibly(&list, 2));
        EXPECT_EQ(activated, (std::vector<int> { 1, 2 }));

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->role(), QAccessible::List);
        EXPECT_EQ(table->childCount(), 3);
        EXPECT_EQ(table->child(0)->text(QAccessible::Name), "first");
        EXPECT_EQ(table->child(0)->role(), QAccessible::ListItem);
    }

    TEST_F(LobbyRowListTest, AReloadKeepsTheCurrentRow)
    {
        list.setCurrentIndex(list.model()->index(1, 0));
        list.setRows({ "first", "second", "third", "fourth" }, 45);
        EXPECT_EQ(list.currentIndex().row(), 1);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list);
        EXPECT_EQ(table->childCount(), 4);
        EXPECT_EQ(table->child(3)->text(QAccessible::Name), "fourth");
    }

} // namespace
} // namespace corvane::seeks::ui
